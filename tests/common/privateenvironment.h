#pragma once

namespace testing_support {

// Gives this test process a home, a runtime folder and a sound server address of its own, in a
// temporary folder removed when the process ends, before anything reads them. CTest runs test
// processes side by side in any order: none of them may write into the user's home, share a
// runtime folder or reach (or start) a sound server that another one uses.
void usePrivateEnvironment();

} // namespace testing_support
