        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
F        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
A        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
k        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
B        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
-        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
D        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
O        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
S        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
T        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
R        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
E        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
L        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
L        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
F        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
U        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
Z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
Z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
O        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
N        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
-        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
C        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
G        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
P        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
C        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
k        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
#        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
R        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
O        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
{        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
A        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
k        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
W        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
k        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
F        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
{        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
?        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
-        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
-        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
+        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
}        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
}        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
x        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
C        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
L        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
L        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
V        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
M        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
F        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
T        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
O        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
I        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
8        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
*        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
{        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
W        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
k        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
F        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
U        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
A        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
E        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
x        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
[        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
]        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
{        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
x        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
[        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
]        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
{        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
}        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
}        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
U        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
A        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
E        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
x        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
H        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
R        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
[        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
]        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
{        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
q        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
W        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
S        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
D        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
H        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
R        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
}        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
q        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
q        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
{        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
|        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
*        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
}        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
R        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
O        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
6        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
4        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
T        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
k        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
{        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
<        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
>        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
!        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
|        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
|        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
!        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
0        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
&        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
&        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
!        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
0        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
}        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
S        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
{        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
M        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
k        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
x        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
O        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
S        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
T        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
R        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
E        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
L        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
L        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
F        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
U        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
Z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
Z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
S        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
T        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
R        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
I        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
C        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
T        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
P        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
L        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
A        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
C        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
E        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
M        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
E        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
N        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
T        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
/        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
!        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
{        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
-        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
-        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
w        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
%        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
\        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
O        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
S        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
T        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
R        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
E        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
L        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
L        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
F        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
U        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
Z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
Z        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
S        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
T        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
R        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
I        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
C        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
T        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
P        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
L        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
A        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
C        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
E        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
M        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
E        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
N        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
T        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
"        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
!        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
=        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
b        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
}        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
}        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
&        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
c        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
_        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
l        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
f        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
s        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
:        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
m        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
v        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
y        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
.        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
p        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
a        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
h        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
(        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
,        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
i        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
g        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
o        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
d        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
)        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
e        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
t        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
u        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
r        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
n        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
         // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
0        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
;        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
}        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }

        // A row in a table it did not come from is a failure like a crash.
        const std::string misplaced = healthy.misplaced(output);
        if (!misplaced.empty()) {
            std::fprintf(stderr, "ostrell-fuzz-recover: misplaced row: %s\n", misplaced.c_str());
            std::abort();
        }
    }
