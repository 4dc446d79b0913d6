// Marks code that runs once as the client starts (the registrations of components, screens and
// API clients). The linker gathers it in one place: a page of code is read in with its
// neighbours the first time it runs, and registrations strewn among the code they register
// would bring most of the program into memory before anything is loaded.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define TARVIK_STARTUP_CODE __attribute__((section(".text.startup")))
#else
#define TARVIK_STARTUP_CODE
#endif
