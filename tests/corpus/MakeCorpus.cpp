// Writes the healthy file and every damaged variant into a folder: a look at the corpus by hand,
// and the seeds of the fuzzer.
//   ostrell-make-corpus FOLDER
#include "CorpusGenerator.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ostrell-make-corpus FOLDER\n";
        return 2;
    }
    namespace fs = std::filesystem;
    using namespace ostrell::corpus;
    try {
        fs::path folder = argv[1];
        fs::create_directories(folder);
        WriteTinyDatabase(folder / "tiny.db");
        fs::path healthy = folder / "source.db";
        WriteHealthyDatabase(healthy);
        FileLayout layout = ReadLayout(healthy);
        for (const auto& damage : DamageCases()) {
            fs::path file = folder / (damage.name + ".db");
            fs::copy_file(healthy, file, fs::copy_options::overwrite_existing);
            damage.apply(file, layout);
            std::cout << file.string() << ": " << damage.description << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "ostrell-make-corpus: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
