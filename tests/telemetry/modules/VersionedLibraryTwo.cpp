// A shared object that carries the version note 2.0.0.0, standing in for
// one installed copy of an analytics library in the location tests.
#include "zel/platform/FileVersion.h"

ZEL_FILE_VERSION_NOTE(2, 0, 0, 0);

extern "C" __attribute__((visibility("default"))) int ZelTestVersionedLibraryTwo()
{
    return 2;
}
