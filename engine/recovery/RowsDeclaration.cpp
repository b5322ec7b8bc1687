/*
 * Rewrites the text of a CREATE TABLE statement so that rows can be copied into the table as they
 * are. tokensOf() splits the text into tokens that hold only byte offsets, and forEachColumn()
 * hands each column's tokens to a callback. The two public functions note in that callback which
 * ranges to replace, then apply the cuts to a copy from back to front, so that the offsets still
 * to be used stay right. Text of an unexpected shape gives an empty string.
 */
#include "engine/recovery/RowsDeclaration.h"

#include <algorithm>
#include <cctype>

#include "engine/DBModule.h"

namespace ostrell::recovery {

namespace {

// A token of SQL text: where it is, and whether it is a bare word (a keyword or an unquoted name).
struct Token {
    std::size_t from = 0;
    std::size_t to = 0;
    // False for quoted names, so a column called "check" is not taken for a keyword.
    bool word = false;
};

// Blanks and comments leave no token; a quoted name or string is one token with its quotes. A
// quote or comment left open runs to the end of the text. Bytes from 0x80 on count as word
// characters, so a UTF-8 name stays in one piece.
std::vector<Token> tokensOf(const std::string& sql)
{
    const auto isWordChar = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; };
    std::vector<Token> tokens;
    const std::size_t n = sql.size();
    std::size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(sql[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            i = sql.find('\n', i);
            i = i == std::string::npos ? n : i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            i = sql.find("*/", i + 2);
            i = i == std::string::npos ? n : i + 2;
        } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char close = c == '[' ? ']' : static_cast<char>(c);
            const std::size_t from = i++;
            while (i < n) {
                if (sql[i++] != close)
                    continue;
                // 'it''s' is thus one token of seven bytes; brackets know no doubling.
                if (close != ']' && i < n && sql[i] == close)
                    ++i;  // a doubled quote stands for itself
                else
                    break;
            }
            tokens.push_back({from, i, false});
        } else if (isWordChar(c)) {
            const std::size_t from = i;
            while (i < n && isWordChar(static_cast<unsigned char>(sql[i])))
                ++i;
            tokens.push_back({from, i, true});
        } else {
            tokens.push_back({i, i + 1, false});
            ++i;
        }
    }
    return tokens;
}

// `keyword` must be given in lower case.
bool isWord(const std::string& sql, const Token& token, const char* keyword)
{
    return token.word && DBModule::AsciiLower(sql.substr(token.from, token.to - token.from)) == keyword;
}

bool isMark(const std::string& sql, const Token& token, char mark)
{
    return !token.word && token.to == token.from + 1 && sql[token.from] == mark;
}

// Hands each column definition of a CREATE TABLE's column list to `onColumn(index, first, end)`:
// its tokens [first, end), the column's name first; table constraints after the last column are
// skipped. The number of columns, or -1 when the list is malformed or `onColumn` said false.
template <typename OnColumn>
int forEachColumn(const std::string& sql, const std::vector<Token>& tokens, OnColumn onColumn)
{
    std::size_t open = 0;
    while (open < tokens.size() && !isMark(sql, tokens[open], '('))
        ++open;
    int column = 0;
    bool closed = false;
    bool constraints = false;
    int depth = 0;
    std::size_t start = open + 1;
    // In t(a INT, b DECIMAL(10,2), PRIMARY KEY(a)) the callback gets a and b and the result is 2:
    // depth hides the comma in (10,2). The loop ends at the parenthesis that closes the list, so
    // table options after it are not looked at.
    for (std::size_t j = open + 1; j < tokens.size() && !closed; ++j) {
        if (isMark(sql, tokens[j], '(')) {
            ++depth;
            continue;
        }
        if (depth > 0) {
            depth -= isMark(sql, tokens[j], ')') ? 1 : 0;
            continue;
        }
        closed = isMark(sql, tokens[j], ')');
        if (!closed && !isMark(sql, tokens[j], ','))
            continue;
        // One column or table constraint: tokens [start, j).
        const std::size_t first = start;
        start = j + 1;
        // Nothing between two separators, as in "a,,b" or "()".
        if (first == j)
            return -1;
        // Table constraints follow the last column.
        for (const char* constraint : {"constraint", "primary", "unique", "check", "foreign"})
            constraints = constraints || isWord(sql, tokens[first], constraint);
        if (constraints)
            continue;
        if (!onColumn(static_cast<std::size_t>(column), first, j))
            return -1;
        ++column;
    }
    return closed ? column : -1;
}

}  // namespace

std::string DeclarationForRows(const std::string& sql, const std::vector<int>& hidden)
{
    const std::vector<Token> tokens = tokensOf(sql);
    struct Cut {
        std::size_t from, to;
        const char* with;
    };
    std::vector<Cut> cuts;
    const int columns = forEachColumn(sql, tokens, [&](std::size_t column, std::size_t first, std::size_t end) {
        if (column >= hidden.size())
            return false;
        const int kind = hidden[column];
        if (kind != 2 && kind != 3)
            return true;
        // The tokens of this column outside parentheses.
        std::vector<std::size_t> outer;
        // Of a group in parentheses only the opening mark gets into `outer`, as level is still 0
        // there but not at the closing one. For b INT GENERATED ALWAYS AS (a*2) STORED it holds
        // INT, GENERATED, ALWAYS, AS, ( and STORED. The name is left out, so a column named like a
        // keyword does not match.
        for (std::size_t k = first + 1, level = 0; k < end; ++k) {
            if (level == 0)
                outer.push_back(k);
            if (isMark(sql, tokens[k], '('))
                ++level;
            else if (isMark(sql, tokens[k], ')') && level > 0)
                --level;
        }
        std::size_t as = outer.size();
        for (std::size_t o = 0; o < outer.size(); ++o)
            if (isWord(sql, tokens[outer[o]], "as"))
                as = o;
        if (as + 1 >= outer.size() || !isMark(sql, tokens[outer[as + 1]], '('))
            return false;
        const std::size_t expressionFirst = outer[as + 1];
        // The expression's closing parenthesis is the token before the next outer one, or else the
        // column's last token.
        const std::size_t expressionLast = as + 2 < outer.size() ? outer[as + 2] - 1 : end - 1;
        if (!isMark(sql, tokens[expressionLast], ')'))
            return false;
        // b INT AS (a+1) NOT NULL ON CONFLICT FAIL becomes b INT AS (NULL): a NOT NULL left in
        // place would refuse the rows.
        if (kind == 2) {
            cuts.push_back({tokens[expressionFirst].from, tokens[expressionLast].to, "(NULL)"});
            for (std::size_t o = 0; o + 1 < outer.size(); ++o) {
                if (!isWord(sql, tokens[outer[o]], "not") || !isWord(sql, tokens[outer[o + 1]], "null"))
                    continue;
                std::size_t last = o + 1;
                if (last + 3 < outer.size() && isWord(sql, tokens[outer[last + 1]], "on")
                    && isWord(sql, tokens[outer[last + 2]], "conflict"))
                    last += 3;
                cuts.push_back({tokens[outer[o]].from, tokens[outer[last]].to, ""});
            }
        } else {
            // b INT GENERATED ALWAYS AS (a*2) STORED NOT NULL becomes b INT NOT NULL; GENERATED
            // ALWAYS is optional in SQL, so it is cut only where present.
            std::size_t from = as;
            if (from >= 2 && isWord(sql, tokens[outer[from - 2]], "generated")
                && isWord(sql, tokens[outer[from - 1]], "always"))
                from -= 2;
            if (as + 2 >= outer.size() || !isWord(sql, tokens[outer[as + 2]], "stored"))
                return false;
            cuts.push_back({tokens[outer[from]].from, tokens[outer[as + 2]].to, ""});
        }
        return true;
    });
    // A declaration with nothing to change gives an empty result too, just like a malformed one.
    if (columns < 0 || cuts.empty())
        return {};
    // The sort is needed because a NOT NULL may stand before the expression yet is noted after it.
    std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.from > b.from; });
    std::string rows = sql;
    for (const Cut& cut : cuts)
        rows.replace(cut.from, cut.to - cut.from, cut.with);
    return rows;
}

// price DECIMAL(10,2) NOT NULL becomes price NOT NULL, or price ANY NOT NULL when `type` is ANY.
// With every `keep` entry true the text comes back unchanged.
std::string DeclarationWithoutTypes(const std::string& sql, const std::vector<bool>& keep, const std::string& type)
{
    const std::vector<Token> tokens = tokensOf(sql);
    struct Cut {
        std::size_t from, to;
    };
    std::vector<Cut> cuts;
    const int columns = forEachColumn(sql, tokens, [&](std::size_t column, std::size_t first, std::size_t end) {
        if (column >= keep.size())
            return false;
        if (keep[column])
            return true;
        // The type: names up to the first column constraint, then its size in parentheses if any.
        std::size_t last = first;
        // A name in double quotes counts as part of the type; other quoting ends it.
        for (std::size_t k = first + 1; k < end; ++k) {
            if (isMark(sql, tokens[k], '(') || !(tokens[k].word || sql[tokens[k].from] == '"'))
                break;
            bool constraintWord = false;
            for (const char* word : {"constraint", "primary", "not", "null", "unique", "check", "default", "collate",
                                     "references", "generated", "as"})
                constraintWord = constraintWord || isWord(sql, tokens[k], word);
            if (constraintWord)
                break;
            last = k;
        }
        if (last == first)
            return type.empty();  // a column without a type where the table needs one fails
        if (last + 1 < end && isMark(sql, tokens[last + 1], '(')) {
            std::size_t k = last + 1;
            while (k < end && !isMark(sql, tokens[k], ')'))
                ++k;
            if (k >= end)
                return false;
            last = k;
        }
        cuts.push_back({tokens[first + 1].from, tokens[last].to});
        return true;
    });
    // Catches a list shorter than `keep`; a longer one was already refused in the callback.
    if (columns < 0 || static_cast<std::size_t>(columns) != keep.size())
        return {};
    std::string rows = sql;
    // Columns are visited in order and give at most one cut each, so going backwards needs no
    // sort.
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut)
        rows.replace(cut->from, cut->to - cut->from, type);
    return rows;
}

}  // namespace ostrell::recovery
