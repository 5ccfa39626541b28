#pragma once

#include <span>

namespace gf {

class TableBase;

// The game's design data: one table for each file in assets/CSV, loaded once at start-up and read-only afterwards.
// Each table's instance, `StaticDataInterface::Cocks` and the like, is declared in that table's own header.
namespace StaticDataInterface {

// Runs before the resources are preloaded; no table needs anything that early.
inline void PreInit() {}
// Loads every table. Logs and throws TableError at the first faulty one, and leaves the later ones untouched.
void Init();

// Every table, in the order of loading.
std::span<TableBase* const> All();

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
// The tables live as long as the process, so that pointers to their rows never dangle.
inline void Deinit() {}

}  // namespace StaticDataInterface
}  // namespace gf
