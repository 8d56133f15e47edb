#pragma once
// What every start of the register does before its first window shows,
// whether from main() or from a test. The windows then install their fonts
// (fonts::install).
namespace startup {
void prepareProcess();
}
