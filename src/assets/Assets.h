#pragma once

// Registers the pictures and documents compiled into the library. Resources of a static
// library are dropped by the linker unless something refers to them: call this once at start.
void initAssets();
