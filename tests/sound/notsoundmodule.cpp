// A loadable module that is not this build's sound module: its entry point is of another
// version of the contract, so the program must refuse it.

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int norvaneSoundOutputV0()
{
    return 0;
}
