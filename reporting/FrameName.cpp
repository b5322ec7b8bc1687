#include "FrameName.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace ostrell::reporting {
namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Namespaced names that frames show without their namespace (after "ostrell::").
constexpr std::array<std::string_view, 4> kBareNames = {"shell::", "reporting::WCrash", "reporting::ReportVersionInfo",
                                                        "reporting::StackCleaner::"};

bool isOpen(char c) { return c == '(' || c == '<' || c == '[' || c == '{'; }
bool isClose(char c) { return c == ')' || c == '>' || c == ']' || c == '}'; }

// Top-level pieces of a comma-separated list (commas inside brackets belong to their piece).
std::vector<std::string_view> splitTopLevel(std::string_view text)
{
    std::vector<std::string_view> pieces;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isOpen(c))
            ++depth;
        else if (isClose(c) && depth > 0)
            --depth;
        else if (c == ',' && depth == 0) {
            pieces.push_back(trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    std::string_view last = trim(text.substr(start));
    if (!last.empty() || !pieces.empty())
        pieces.push_back(last);
    return pieces;
}

// The first top-level template argument of "name<arg, ...>", or "" when there is none.
std::string_view firstTemplateArgument(std::string_view type)
{
    const std::size_t open = type.find('<');
    if (open == std::string_view::npos || !endsWith(type, ">"))
        return {};
    const std::vector<std::string_view> args = splitTopLevel(type.substr(open + 1, type.size() - open - 2));
    return args.empty() ? std::string_view{} : args.front();
}

// "ostrell::MainWindow::DoRecover()::{lambda()#1}::operator()" -> "MainWindow.DoRecover.lambda1":
// template arguments and inner parameter lists go, "::" becomes ".", and the stack cleaner's
// marker characters cannot appear.
std::string dottedName(std::string_view name)
{
    if (startsWith(name, "ostrell::"))
        name.remove_prefix(9);
    // The shell's classes, the crash window and the stack cleaner keep the names reports have
    // always given them ("App.notify", not "shell.App.notify").
    for (std::string_view bare : kBareNames) {
        if (!startsWith(name, bare))
            continue;
        const char next = name.size() > bare.size() ? name[bare.size()] : ':';
        if (endsWith(bare, "::") || !(std::isalnum(static_cast<unsigned char>(next)) || next == '_')) {
            name.remove_prefix(bare.find("::") + 2);
            break;
        }
    }
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (depth == 0 && startsWith(name.substr(i), "{lambda(")) {
            // "{lambda(int)#2}" -> "lambda2"
            const std::size_t hash = name.find('#', i);
            const std::size_t close = name.find('}', i);
            if (hash != std::string_view::npos && close != std::string_view::npos && hash < close) {
                out += "lambda";
                out += name.substr(hash + 1, close - hash - 1);
                i = close;
                if (startsWith(name.substr(i + 1), "::operator()"))
                    i += 12;
                continue;
            }
        }
        if (depth == 0 && startsWith(name.substr(i), "(anonymous namespace)::")) {
            i += 22;  // the file-local namespace adds nothing readable
            continue;
        }
        const bool wordStart = i == 0 || name[i - 1] == ':';
        if (depth == 0 && wordStart && startsWith(name.substr(i), "operator")) {
            // Operator names keep their symbols, spelt without the cleaner's marker characters.
            out += "operator";
            i += 8;
            for (; i < name.size() && !(name[i] == ':' && startsWith(name.substr(i), "::")); ++i) {
                const char s = name[i];
                if (s == '=')
                    out += "eq";
                else if (s == '*')
                    out += "star";
                else if (s == '#' || s == '$' || s == '%')
                    out += '_';
                else
                    out += s;
            }
            --i;
            continue;
        }
        if (isOpen(c) && c != '{') {
            ++depth;
            continue;
        }
        if (isClose(c) && c != '}') {
            if (depth > 0)
                --depth;
            continue;
        }
        if (depth > 0)
            continue;
        if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
            continue;
        }
        if (c == '%' || c == '$' || c == '=' || c == '*' || c == '#' || c == ' ')
            continue;
        out += c;
    }
    return out;
}

// The parameter list "(...)" that closes the signature: its start, or npos.
std::size_t parameterListStart(std::string_view signature)
{
    if (!endsWith(signature, ")"))
        return std::string_view::npos;
    int depth = 0;
    for (std::size_t i = signature.size(); i-- > 0;) {
        const char c = signature[i];
        if (isClose(c))
            ++depth;
        else if (isOpen(c)) {
            --depth;
            if (depth == 0)
                return c == '(' ? i : std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

// Where the function name starts: after a result type that template functions carry
// ("void ostrell::f<int>(int)"), i.e. after the last blank outside brackets, unless that blank
// belongs to an operator name.
std::size_t nameStart(std::string_view head)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < head.size(); ++i) {
        const char c = head[i];
        if (isOpen(c))
            ++depth;
        else if (isClose(c) && depth > 0)
            --depth;
        else if (c == ' ' && depth == 0) {
            if (i >= 8 && head.substr(i - 8, 8) == "operator")
                continue;  // "operator new", conversions
            start = i + 1;
        }
    }
    return start;
}

bool isForeignName(std::string_view name)
{
    for (std::string_view foreign : {"std::", "__gnu_cxx::", "__cxxabiv1::", "QtPrivate::", "testing::"})
        if (startsWith(name, foreign))
            return true;
    // Qt's own classes: "Q" and a capital letter.
    return name.size() > 1 && name[0] == 'Q' && std::isupper(static_cast<unsigned char>(name[1]));
}

}  // namespace

std::string LambdaFrameName(std::string_view demangled)
{
    const std::size_t lambda = demangled.find("::{lambda(");
    if (lambda == std::string_view::npos)
        return {};
    const std::size_t close = demangled.find('}', lambda);
    if (close == std::string_view::npos)
        return {};
    // Walk left to where the qualified name of the lambda's enclosing function begins: the
    // bracket, comma or blank that opens the template argument holding it.
    std::size_t start = lambda;
    int depth = 0;
    while (start > 0) {
        const char c = demangled[start - 1];
        if (isClose(c))
            ++depth;
        else if (isOpen(c)) {
            if (depth == 0)
                break;
            --depth;
        } else if (depth == 0 && (c == ',' || c == ' ')) {
            break;
        }
        --start;
    }
    const std::string_view name = trim(demangled.substr(start, close + 1 - start));
    if (name.empty() || isForeignName(name))
        return {};
    const std::string dotted = dottedName(name);
    return dotted.empty() ? std::string() : dotted + "%%";
}

std::string TypeCode(std::string_view type)
{
    type = trim(type);
    // Passing mode: a non-const lvalue reference is written "byref"; const references, rvalue
    // references and top-level const are passed like values.
    bool byReference = false;
    if (endsWith(type, "&&")) {
        type = trim(type.substr(0, type.size() - 2));
    } else if (endsWith(type, "&")) {
        type = trim(type.substr(0, type.size() - 1));
        byReference = !endsWith(type, " const") && !startsWith(type, "const ");
    }
    if (endsWith(type, " const"))
        type = trim(type.substr(0, type.size() - 6));
    if (startsWith(type, "const "))
        type = trim(type.substr(6));
    // A pointer is written like the object it points to (char const* aside, which is a string).
    if (type != "char const*") {
        while (endsWith(type, "*") || endsWith(type, " const"))
            type = trim(endsWith(type, "*") ? type.substr(0, type.size() - 1) : type.substr(0, type.size() - 6));
    }

    std::string code;
    static const std::array<std::pair<std::string_view, std::string_view>, 17> kPlain = {{
        {"bool", "b"},
        {"char", "i1"},
        {"signed char", "i1"},
        {"unsigned char", "u1"},
        {"short", "i2"},
        {"unsigned short", "u2"},
        {"int", "i4"},
        {"unsigned int", "u4"},
        {"long", "i8"},
        {"unsigned long", "u8"},
        {"long long", "i8"},
        {"unsigned long long", "u8"},
        {"float", "f4"},
        {"double", "f8"},
        {"char const*", "s"},
        {"QString", "s"},
        {"QByteArray", "s"},
    }};
    for (const auto& [name, plainCode] : kPlain)
        if (type == name)
            code = plainCode;
    if (code.empty()) {
        if (startsWith(type, "std::__cxx11::basic_string<") || startsWith(type, "std::basic_string<")
            || startsWith(type, "std::basic_string_view<")) {
            code = "s";
        } else if (startsWith(type, "std::vector<") || startsWith(type, "QList<") || startsWith(type, "std::span<")) {
            const std::string element = TypeCode(firstTemplateArgument(type));
            if (!element.empty())
                code = "A1" + element;
        } else if (type == "void" || type.empty() || type.find('(') != std::string_view::npos) {
            // no parameter, or a function type: nothing the cleaner names
        } else {
            const std::string name = dottedName(type);
            if (!name.empty())
                code = "o<" + name + ">";
        }
    }
    if (byReference && !code.empty())
        code = "&" + code;
    return code;
}

std::string FrameNameFromSignature(std::string_view demangled)
{
    std::string_view signature = trim(demangled);
    // Clones made by the optimiser ("f() [clone .cold]") name the same function.
    for (std::size_t clone; (clone = signature.rfind(" [clone ")) != std::string_view::npos;)
        signature = trim(signature.substr(0, clone));
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (std::string_view qualifier : {" const", " volatile", " &&", " &", " noexcept"}) {
            if (endsWith(signature, qualifier)) {
                signature = trim(signature.substr(0, signature.size() - qualifier.size()));
                stripped = true;
            }
        }
    }
    const std::size_t open = parameterListStart(signature);
    if (open == std::string_view::npos || open == 0)
        return {};
    const std::string_view head = signature.substr(0, open);
    const std::size_t start = nameStart(head);
    const std::string_view name = head.substr(start);
    // Machinery of the standard library and of Qt's templates says nothing about the program.
    for (std::string_view foreign : {"std::", "__gnu_cxx::", "__cxxabiv1::", "QtPrivate::", "testing::"})
        if (startsWith(name, foreign))
            return {};

    std::string result;
    if (start > 0)
        result = TypeCode(head.substr(0, start));
    std::string params;
    for (std::string_view param : splitTopLevel(signature.substr(open + 1, signature.size() - open - 2))) {
        if (param == "...")
            continue;
        params += TypeCode(param);
    }
    const std::string dotted = dottedName(name);
    if (dotted.empty())
        return {};
    return dotted + "%" + result + "%" + params;
}

}  // namespace ostrell::reporting
