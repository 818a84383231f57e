// LeakSanitizer's list of leaks that are not ours, for the sanitized builds of every program that
// runs SDL. SDL opens a D-Bus connection at start (screen saver, input methods) and, by design,
// does not shut libdbus down at exit, as other code in the process may still use it; what libdbus
// holds then is reported. Only libdbus's own allocations are let off.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// A leak let off is not news: no list of them at exit.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
