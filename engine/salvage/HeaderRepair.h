// The database header against the pages: whether a file SQLite accepts may still be read wrongly
// through its header, and what a repaired header changed, in the words of the run's log.
//
// SQLite trusts any header field it can parse: a valid page size, reserved byte count, text
// encoding or page count other than the one the file was written with makes it read nothing, or
// read the wrong bytes, without an error. The pages themselves say which values they were written
// with (see PageSource, whose openFile() repairs every field they contradict).
#pragma once

#include <string>
#include <vector>

namespace ostrell::salvage {

struct DatabaseHeader;
class PageSource;

// A first look, from the file's bytes alone, whether its header may contradict its pages: page 1
// is no well-formed b-tree page at the page size and reserved bytes the header names, the schema
// records on page 1 are not spelled in the header's text encoding, or the page count the header
// vouches for (its change counter repeated at offset 92) differs from the file's. Reads one page;
// a healthy file always passes. A header SQLite refuses anyway, or a file shorter than 100 bytes,
// is not looked at (false).
bool HeaderMayContradictPages(const std::string& path);

// Whether the pages overrule a header field SQLite would have taken as it is: a valid page size,
// the reserved bytes, a valid text encoding or a page count.
bool PagesOverruleValidHeader(const DatabaseHeader& header);

// One log line (without line end) per header field `source` did not take from its header, naming
// the stored value and the one taken from the pages, e.g. "The header's reserved bytes per page (32)
// contradict the pages: 0 taken from the pages."
std::vector<std::string> HeaderRepairLines(const PageSource& source);

// "UTF-8", "UTF-16le" or "UTF-16be" for a text encoding of PageSource (UTF-8 for any other value).
std::string EncodingName(int encoding);

}  // namespace ostrell::salvage
