// A notes database whose search runs on virtual tables (full-text tables of three kinds and an
// R*Tree), and the ways their shadow tables and declarations get damaged, for the oracle tests of
// virtual tables and for a look by hand (ostrell-make-corpus --notes).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "CorpusGenerator.h"

namespace ostrell::corpus {

// The virtual tables of the notes database.
inline constexpr const char* kNotesFts5 = "notes_fts";       // full-text, its own content
inline constexpr const char* kNotesExternal = "notes_ext";   // full-text over the notes table
inline constexpr const char* kNotesFts4 = "notes_fts4";      // full-text of the older kind
inline constexpr const char* kNotesTerms = "notes_terms";    // full-text without content of its own
inline constexpr const char* kNotesPlaces = "notes_places";  // R*Tree of two dimensions

// Writes the healthy notes database (1 KiB pages, a few hundred notes, a free list left by a
// dropped table); with `keyStatement` (a PRAGMA key), encrypted.
void WriteNotesDatabase(const std::filesystem::path& file, const std::string& keyStatement = "");

// The words the notes are made of: every one of them is in some note.
const std::vector<std::string>& NotesWords();

// The named damages of the notes database.
const std::vector<DamageCase>& NotesDamageCases();

}  // namespace ostrell::corpus
