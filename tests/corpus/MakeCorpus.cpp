// Writes the healthy file and every damaged variant into a folder, for a look at the corpus by
// hand; with --small, the small healthy file and its damaged variants: the seeds of the fuzzer;
// with --notes, the notes database with virtual tables and its damaged variants; with --evidence,
// the database of table pairs of one shape and the damage only other evidence than the shape sorts
// out.
//   ostrell-make-corpus [--small | --notes | --evidence] FOLDER
#include "CorpusGenerator.h"
#include "PlacementEvidenceGenerator.h"
#include "VirtualTablesGenerator.h"

#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

int main(int argc, char** argv)
{
    const bool small = argc == 3 && std::string(argv[1]) == "--small";
    const bool notes = argc == 3 && std::string(argv[1]) == "--notes";
    const bool evidence = argc == 3 && std::string(argv[1]) == "--evidence";
    if (argc != 2 && !small && !notes && !evidence) {
        std::cerr << "usage: ostrell-make-corpus [--small | --notes | --evidence] FOLDER\n";
        return 2;
    }
    namespace fs = std::filesystem;
    using namespace ostrell::corpus;
    try {
        fs::path folder = argv[argc - 1];
        fs::create_directories(folder);
        if (!notes && !evidence)
            WriteTinyDatabase(folder / "tiny.db");
        fs::path healthy = folder / "source.db";
        if (small)
            WriteSmallDatabase(healthy);
        else if (notes)
            WriteNotesDatabase(healthy);
        else if (evidence)
            WriteEvidenceDatabase(healthy);
        else
            WriteHealthyDatabase(healthy);
        FileLayout layout = ReadLayout(healthy);
        const auto& cases = notes ? NotesDamageCases() : evidence ? EvidenceDamageCases() : DamageCases();
        for (const auto& damage : cases) {
            fs::path file = folder / (damage.name + ".db");
            fs::copy_file(healthy, file, fs::copy_options::overwrite_existing);
            try {
                damage.apply(file, layout);
            } catch (const std::runtime_error& e) {
                if (!small)
                    throw;
                fs::remove(file);  // a recipe that needs more pages than the small file has
                continue;
            }
            std::cout << file.string() << ": " << damage.description << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "ostrell-make-corpus: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
