// Sparse linear algebra of the engines: CSR storage and products, ILUT,
// reverse-communication GMRES and the solve driver.
#ifndef CORVANE_SPARSE_SPARSE_H
#define CORVANE_SPARSE_SPARSE_H

#include "sparse/csr.h"
#include "sparse/gmres.h"
#include "sparse/ilut.h"
#include "sparse/runrc.h"

#endif
