// What a CREATE VIRTUAL TABLE says about where the table keeps its data, read from statements as
// damaged files and odd writers give them: quoted names, spaces around "=", options whose values
// hold commas or the word USING.
#include <gtest/gtest.h>

#include <string>

#include "engine/recovery/VirtualTables.h"

namespace ostrell::recovery {
namespace {

using Kind = VirtualDeclaration::Kind;
using Content = VirtualDeclaration::Content;

struct Case {
    const char* sql;
    Kind kind;
    const char* module;
    Content content;
    const char* contentTable;
};

TEST(VirtualDeclaration, ModuleAndContentFromTheStatement)
{
    const Case cases[] = {
        {"CREATE VIRTUAL TABLE t USING fts5(a, b)", Kind::FullText, "fts5", Content::Own, ""},
        {"create virtual table \"x\" using FTS4(a, content=\"\")", Kind::FullText, "fts4", Content::None, ""},
        {"CREATE VIRTUAL TABLE t USING fts5(a, content = '' , contentless_delete=1)", Kind::FullText, "fts5",
         Content::None, ""},
        {"CREATE VIRTUAL TABLE t USING fts5(a, content='notes', content_rowid='id')", Kind::FullText, "fts5",
         Content::External, "notes"},
        {"CREATE VIRTUAL TABLE t USING fts4(a, content=[my notes])", Kind::FullText, "fts4", Content::External,
         "my notes"},
        {"CREATE VIRTUAL TABLE t USING fts4(a, content='it''s')", Kind::FullText, "fts4", Content::External, "it's"},
        // A column named content is no option; a tokenizer's arguments hold "=" and commas in quotes.
        {"CREATE VIRTUAL TABLE t USING fts3(content TEXT, b)", Kind::FullText, "fts3", Content::Own, ""},
        {"CREATE VIRTUAL TABLE t USING fts5(a, tokenize = 'unicode61 remove_diacritics 2, content=x')", Kind::FullText,
         "fts5", Content::Own, ""},
        // The word USING inside a quoted name is not the one that names the module.
        {"CREATE VIRTUAL TABLE \"using fts5\" USING rtree_i32(id, a, b)", Kind::RTree, "rtree_i32", Content::Own, ""},
        {"CREATE VIRTUAL TABLE main.[t] USING \"rtree\"(id, x0, x1)", Kind::RTree, "rtree", Content::Own, ""},
        {"CREATE VIRTUAL TABLE t USING csv(filename='a.csv')", Kind::Other, "csv", Content::Own, ""},
        {"CREATE VIRTUAL TABLE t USING fts5", Kind::FullText, "fts5", Content::Own, ""},
        {"\x07\x07\x07\x07", Kind::Other, "", Content::Own, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const VirtualDeclaration d = ParseVirtualDeclaration(c.sql);
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(d.module, c.module);
        EXPECT_EQ(d.content, c.content);
        EXPECT_EQ(d.contentTable, c.contentTable);
    }
}

}  // namespace
}  // namespace ostrell::recovery
