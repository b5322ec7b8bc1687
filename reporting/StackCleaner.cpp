/*
 * Turns a compact frame name into a readable signature line. CleanStack passes each frame to
 * CleanMangledFunction, which splits it at "%" and has ParseParams decode the result and parameter
 * fields. Marker characters in the name then alter the decoded parameters and are removed from the
 * name, before the line is put together. An empty string means "drop this frame" and is filtered
 * out by CleanStack.
 */
#include "StackCleaner.h"

#include <array>
#include <cstddef>
#include <utility>

namespace ostrell::reporting::StackCleaner {
namespace {

// Frames of the run-time's start-up and main loop; compared with the whole frame name.
constexpr std::array<std::string_view, 5> kSkipList = {"Corvex._RuntimeRegisterAppObject%%o<Application>",
                                                       "_NewAppInstance", "_Main", "% main", "Corvex._RuntimeRun"};

// Anything but a digit counts as 0, so a malformed size such as "ix" still yields an element,
// "int0".
int digitValue(char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; }

bool contains(const std::string& text, char c) { return text.find(c) != std::string::npos; }

void removeAll(std::string& text, char c)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != c)
            out.push_back(ch);
    text = std::move(out);
}

// Empty fields are kept, so "a%%" gives "a", "" and "", and an empty text gives one empty field.
// The views point into the caller's text and must not outlive it.
std::vector<std::string_view> splitFields(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

// A state machine over single characters: a code that needs more input switches state, and the
// character that completes it returns to Start. A code cut off by the end of the text adds no
// element.
std::vector<std::string> ParseParams(std::string_view codes)
{
    enum class State { Start, ClassName, Signed, Unsigned, Float, Array };
    std::vector<std::string> elements;
    // Marks come before their element, so they store the index that the next element will get and
    // are applied after the loop. For "&A2i4" both store 0, and "int32" becomes "int32(,)" and
    // then "byref int32(,)".
    std::vector<std::pair<std::size_t, int>> arrays;  // position, dimension count
    std::vector<std::size_t> byReference;
    std::string nameBuffer;
    State state = State::Start;

    for (char c : codes) {
        switch (state) {
        case State::Start:
            switch (c) {
            case 'i': state = State::Signed; break;
            case 'u': state = State::Unsigned; break;
            case 'o':
                nameBuffer.clear();
                state = State::ClassName;
                break;
            case 'b': elements.emplace_back("boolean"); break;
            case 's': elements.emplace_back("string"); break;
            case 'f': state = State::Float; break;
            case 'c': elements.emplace_back("color"); break;
            case 'A': state = State::Array; break;
            case '&': byReference.push_back(elements.size()); break;
            default: break;
            }
            break;
        case State::ClassName:
            if (c == '>') {
                elements.push_back(nameBuffer);
                nameBuffer.clear();
                state = State::Start;
            } else if (c != '<') {
                nameBuffer.push_back(c);
            }
            break;
        case State::Signed:
            // The digit is a size in bytes and the written name uses bits: "i4" becomes "int32".
            elements.push_back("int" + std::to_string(8 * digitValue(c)));
            state = State::Start;
            break;
        case State::Unsigned:
            elements.push_back("uint" + std::to_string(8 * digitValue(c)));
            state = State::Start;
            break;
        case State::Float:
            if (c == '4')
                elements.emplace_back("single");
            else if (c == '8')
                elements.emplace_back("double");
            state = State::Start;
            break;
        case State::Array:
            arrays.emplace_back(elements.size(), digitValue(c));
            state = State::Start;
            break;
        }
    }

    for (const auto& [position, dimensions] : arrays) {
        if (position >= elements.size())
            continue;  // no element followed the array code
        std::string suffix = "(";
        // One comma fewer than there are dimensions; 0 and 1 both give "()".
        for (int i = 1; i < dimensions; ++i)
            suffix.push_back(',');
        suffix.push_back(')');
        elements[position] += suffix;
    }
    for (std::size_t position : byReference) {
        if (position >= elements.size())
            continue;  // no element followed the "&"
        elements[position] = "byref " + elements[position];
    }
    return elements;
}

std::string CleanMangledFunction(std::string_view frameName)
{
    // Compared before splitting, because the entries are whole frame names, including their "%".
    for (std::string_view skipped : kSkipList)
        if (frameName == skipped)
            return {};

    const std::vector<std::string_view> fields = splitFields(frameName, '%');
    // Fields after the third are ignored.
    if (fields.size() < 3)
        return {};

    std::string name(fields[0]);
    std::string resultType;
    if (!fields[1].empty()) {
        std::vector<std::string> result = ParseParams(fields[1]);
        if (!result.empty())
            resultType = result.back();
    }
    std::vector<std::string> params = ParseParams(fields[2]);

    // An extension method keeps its first parameter, labelled "extends". Otherwise a first
    // parameter equal to the name's first dotted part is dropped as the receiver:
    // "Window.Close%%o<Window>i4" becomes "Sub Window.Close( int32 )". A dotted class such as
    // "MainWindow.MainWindow" never equals that single part, so it stays listed.
    if (contains(name, '$')) {
        if (!params.empty())
            params.front() = "extends " + params.front();
        removeAll(name, '$');
    } else if (!params.empty()) {
        const std::string firstField = name.substr(0, name.find('.'));
        if (params.front() == firstField)
            params.erase(params.begin());
    }
    // This runs after the receiver is dropped, so the last parameter is never the dropped one.
    // Labels stack up in the order of these blocks: a sole parameter T under both "=" and "*"
    // becomes "paramarray assigns T".
    if (contains(name, '=')) {
        if (!params.empty())
            params.back() = "assigns " + params.back();
        removeAll(name, '=');
    }
    if (contains(name, '*')) {
        if (!params.empty())
            params.back() = "paramarray " + params.back();
        removeAll(name, '*');
    }
    std::string kind;
    // The event marker decides the kind word even when there is a result, which is still appended
    // as "as T".
    if (contains(name, '#')) {
        kind = "Event";
        removeAll(name, '#');
    } else {
        kind = resultType.empty() ? "Sub" : "Function";
    }

    std::string line = kind + " " + name;
    if (params.empty()) {
        line += "()";
    } else {
        line += "( ";
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (i > 0)
                line += ", ";
            line += params[i];
        }
        line += " )";
    }
    if (!resultType.empty())
        line += " as " + resultType;
    return line;
}

std::vector<std::string> CleanStack(const std::vector<std::string>* stack)
{
    std::vector<std::string> lines;
    if (stack == nullptr)
        return lines;
    for (const std::string& frame : *stack) {
        std::string line = CleanMangledFunction(frame);
        if (!line.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

// Forwards to the pointer overload, so both forms share one loop and the same filtering.
std::vector<std::string> CleanStack(const std::vector<std::string>& stack) { return CleanStack(&stack); }

}  // namespace ostrell::reporting::StackCleaner
