// ostrell-cli: the recovery wizard without a display. It answers the wizard's dialogs from its
// arguments, prints the table list, the run log and the summary, and exits with a status that
// says how the run went.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "CliControls.h"
#include "engine/Database.h"
#include "wizard/MainWindow.h"

namespace {

namespace fs = std::filesystem;
using ostrell::Control;
using ostrell::MainWindow;

enum Exit { kRecovered = 0, kRecoveredWithErrors = 1, kUnrecoverable = 2, kCannotStart = 3 };

const char* const kUsage = "usage: ostrell-cli [--key KEY | --key - | --key-file FILE] [--force] [--bound TABLE=N]... "
                           "INPUT OUTPUT\n"
                           "       ostrell-cli --list [--key KEY | --key - | --key-file FILE] INPUT\n"
                           "Try 'ostrell-cli --help' for more.\n";

const char* const kHelp =
    "ostrell-cli - copy every row that can still be read from a damaged SQLite database\n"
    "into a new database file.\n"
    "\n"
    "Usage:\n"
    "  ostrell-cli [OPTIONS] INPUT OUTPUT   recover INPUT into the new file OUTPUT\n"
    "  ostrell-cli --list [OPTIONS] INPUT   only show the tables of INPUT\n"
    "\n"
    "INPUT is the damaged database. It is only read: no byte of it, of its -wal or of its\n"
    "-journal file is ever written. OUTPUT is the new database to create; it must not exist\n"
    "yet (see --force) and cannot be INPUT itself.\n"
    "\n"
    "What happens:\n"
    "  1. INPUT is opened (with the key, if you give one) and OUTPUT is created.\n"
    "  2. The tables of INPUT are listed with their highest row id, the 'bound'. Where no\n"
    "     bound can be found, N/A is shown and 100000 is used.\n"
    "  3. Every table is created in OUTPUT and its rows are copied one row id at a time,\n"
    "     from 1 to the bound. Rows that cannot be read are counted as errors and skipped.\n"
    "     A log is printed as the copy goes on, then a summary.\n"
    "\n"
    "Options:\n"
    "  --key KEY        the encryption key of INPUT. Ostrell tries it with the ciphers\n"
    "                   aes128, rc4 and aes256, as passphrase and as hexadecimal key,\n"
    "                   and gives OUTPUT the key that worked. A key typed on the command\n"
    "                   line can be seen by other users of this computer (for example in\n"
    "                   'ps'); prefer one of the next two forms.\n"
    "  --key -          read the key from the first line of standard input; on a\n"
    "                   terminal it is asked for and not shown as you type.\n"
    "  --key-file FILE  read the key from the first line of FILE.\n"
    "  --force          replace OUTPUT if it already exists (it is deleted first).\n"
    "  --bound TABLE=N  copy row ids 1 to N of TABLE instead of 1 to the bound found.\n"
    "                   May be given once per table. Use it when a table shows N/A or\n"
    "                   when you know its rows go higher.\n"
    "  --list           print the tables of INPUT with their bounds and stop. Nothing is\n"
    "                   written; OUTPUT is not needed.\n"
    "  -h, --help       show this help.\n"
    "\n"
    "Exit status:\n"
    "  0  recovered without errors\n"
    "  1  recovered, but some rows or tables could not be copied (see the error count)\n"
    "  2  stopped: the database is too damaged to go on; OUTPUT is removed\n"
    "  3  could not start: wrong usage, INPUT unreadable, wrong key, OUTPUT not creatable\n"
    "\n"
    "Examples:\n"
    "  ostrell-cli shop.sqlite shop-recovered.sqlite\n"
    "  ostrell-cli --list shop.sqlite\n"
    "  ostrell-cli --bound orders=250000 shop.sqlite shop-recovered.sqlite\n"
    "  ostrell-cli --key-file ~/shop.key secret.sqlite secret-recovered.sqlite\n";

struct Options {
  std::optional<std::string> key;
  std::optional<std::string> keyFile;  // "-" for standard input
  bool force = false;
  bool list = false;
  bool help = false;
  std::vector<std::pair<std::string, std::string>> bounds;
  std::vector<std::string> files;
};

int usageError(const std::string& problem) {
  std::cerr << "ostrell-cli: " << problem << "\n" << kUsage;
  return kCannotStart;
}

// First line of a stream, without its line end.
std::string firstLine(std::istream& in) {
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The key from standard input; on a terminal it is asked for and not echoed.
std::string keyFromStandardInput() {
  if (::isatty(STDIN_FILENO) != 1) return firstLine(std::cin);
  // Echo goes off before the prompt appears, so nothing typed after it is shown.
  termios saved{};
  const bool quiet = ::tcgetattr(STDIN_FILENO, &saved) == 0;
  if (quiet) {
    termios silent = saved;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
  }
  std::fputs("Encryption key: ", stderr);
  std::fflush(stderr);
  const std::string key = firstLine(std::cin);
  if (quiet) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
  std::fputs("\n", stderr);
  return key;
}

bool parse(int argc, char** argv, Options& options, std::string& problem) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        problem = std::string(name) + " needs a value";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "--force") {
      options.force = true;
    } else if (arg == "--list") {
      options.list = true;
    } else if (arg == "--key") {
      auto v = value("--key");
      if (!v) return false;
      if (*v == "-") {
        options.keyFile = "-";
      } else {
        options.key = *v;
      }
    } else if (arg == "--key-file") {
      auto v = value("--key-file");
      if (!v) return false;
      options.keyFile = *v;
    } else if (arg == "--bound") {
      auto v = value("--bound");
      if (!v) return false;
      const size_t eq = v->rfind('=');
      if (eq == std::string::npos || eq == 0) {
        problem = "--bound wants TABLE=N, not '" + *v + "'";
        return false;
      }
      options.bounds.emplace_back(v->substr(0, eq), v->substr(eq + 1));
    } else if (arg == "--") {
      for (++i; i < argc; ++i) options.files.emplace_back(argv[i]);
    } else if (arg.size() > 1 && arg[0] == '-') {
      problem = "unknown option " + arg;
      return false;
    } else {
      options.files.push_back(arg);
    }
  }
  if (options.help) return true;
  if (options.key && options.keyFile) {
    problem = "give the key only once";
    return false;
  }
  const size_t wanted = options.list ? 1 : 2;
  if (options.files.size() != wanted && !(options.list && options.files.size() == 2)) {
    problem = options.list ? "--list wants INPUT" : "INPUT and OUTPUT are needed";
    return false;
  }
  return true;
}

void printTables(const ostrell::WizardControls& ui) {
  size_t width = 5;
  for (int row = 0; row < ui.rowCount(); ++row) width = std::max(width, ui.cell(row, 0).size());
  std::string out = "Tables found:\n";
  out += "  Table" + std::string(width - 5, ' ') + "  Max RowID\n";
  for (int row = 0; row < ui.rowCount(); ++row) {
    const std::string name = ui.cell(row, 0);
    out += "  " + name + std::string(width - name.size(), ' ') + "  " + ui.cell(row, 1) + "\n";
  }
  std::fputs(out.c_str(), stdout);
  std::fputs("\n", stdout);
  std::fflush(stdout);
}

// Removes the output this run created when it cannot go on.
void dropOutput(MainWindow& window) {
  if (!window.db2) return;
  window.db2->close();
  std::error_code ignored;
  fs::remove(window.db2->file(), ignored);
}

int run(const Options& options) {
  std::string key;
  if (options.key) {
    key = *options.key;
  } else if (options.keyFile) {
    if (*options.keyFile == "-") {
      key = keyFromStandardInput();
    } else {
      std::ifstream in(*options.keyFile);
      if (!in) {
        std::cerr << "ostrell-cli: cannot read the key file " << *options.keyFile << "\n";
        return kCannotStart;
      }
      key = firstLine(in);
    }
  }

  const std::string input = options.files[0];
  ostrell::cli::CliControls ui(::isatty(STDERR_FILENO) == 1);
  MainWindow window(ui);
  window.Event_Open();
  ui.inputFile = input;
  window.Step1_SelectButton_Action();
  ui.setText(Control::Step1_DatabaseKeyField, key);

  if (options.list) {
    std::string winningKey;
    if (!window.OpenInputDatabase(key, winningKey)) return kCannotStart;
    window.SetUpTablesListBox();
    if (ui.quitRequested()) return kCannotStart;
    printTables(ui);
    return kRecovered;
  }

  const std::string output = options.files[1];
  if (const auto clash = MainWindow::OutputClashWithInput(input, output)) {
    std::cerr << *clash << "\n";
    return kCannotStart;
  }
  std::error_code ec;
  if (fs::exists(fs::symlink_status(output, ec)) && !options.force) {
    std::cerr << "ostrell-cli: " << output << " already exists; add --force to replace it.\n";
    return kCannotStart;
  }

  ui.outputFile = output;
  window.Step1_CreateButton_Action();
  window.NextStepButton_Action();  // step 1: open, key, create
  if (ui.selectedPage() != 1) return kCannotStart;
  if (ui.quitRequested()) {
    dropOutput(window);
    return kCannotStart;
  }
  if (ui.rowCount() == 0) {
    std::cerr << "Database file " << MainWindow::FileName(input) << " holds no tables to recover.\n";
    dropOutput(window);
    return kCannotStart;
  }
  for (const auto& [table, bound] : options.bounds) {
    bool found = false;
    for (int row = 0; row < ui.rowCount(); ++row) {
      if (ui.cell(row, 0) == table) {
        ui.setCell(row, 1, bound);
        found = true;
      }
    }
    if (!found) {
      std::cerr << "ostrell-cli: --bound names " << table << ", which is not a table of "
                << MainWindow::FileName(input) << ".\n";
      dropOutput(window);
      return kCannotStart;
    }
  }
  printTables(ui);

  window.NextStepButton_Action();  // step 2 -> the run
  bool finished = false;
  ui.runUntil([&] { return finished = ui.isEnabled(Control::NextStepButton); });
  if (window.DBIsUnrecoverable) return kUnrecoverable;
  return window.errorCount > 0 ? kRecoveredWithErrors : kRecovered;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string problem;
  if (!parse(argc, argv, options, problem)) return usageError(problem);
  if (options.help) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  return run(options);
}
