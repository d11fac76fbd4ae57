#include "hub/startup/linker.h"

#include "moc_linker.cpp"
