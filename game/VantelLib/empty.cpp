// Placeholder so the library has a source before its modules land.
