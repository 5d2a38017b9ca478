#pragma once

namespace sudsworth::sight {

/// Judges real rows of the living room with faults planted between the level and the check (see `Plant`),
/// and prints what each found: 0 if every one fails the cell that it must, else 1.
int judgePlanted(int share);

}  // namespace sudsworth::sight
