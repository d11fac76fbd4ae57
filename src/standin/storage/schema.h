#pragma once

#include "standin/storage/database.h"

namespace korvel::standin {

// Adds whatever a new or older file lacks.
void CreateTables(Database& database);

}  // namespace korvel::standin
