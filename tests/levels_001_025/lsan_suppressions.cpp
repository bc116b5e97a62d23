// The engine keeps every opened font for the life of the process and never closes it, so at
// exit the sanitizer sees SDL_ttf's font data as lost. Not a fault of these tests.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\nleak:libSDL2_ttf\nleak:libharfbuzz\nleak:libfreetype\n";
}
