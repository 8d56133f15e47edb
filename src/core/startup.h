#pragma once
// What every start of the register does before its first window shows,
// whether from main() or from a test.
namespace startup {
void prepareProcess();
}
