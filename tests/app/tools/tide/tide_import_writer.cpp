// One instance importing measured levels in a loop (see TwoWriters.h):
// tide_import_writer --escritor <base> <writer> <seconds> <wait ms>
#include "TwoWriters.h"

int main(int argc, char** argv)
{
    return tidetest::programaEscritor(argc, argv);
}
