#include "fuzz/harness.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "core/settings/settings.h"
#include "engine/core/runtime.h"

namespace korvel {
namespace {

void StartRuntime(int& argc, char** argv) {
  // Never destroyed: the fuzzer ends in exit(), which takes Qt's own statics down first.
  new QCoreApplication(argc, argv);
  const QTemporaryDir folder;  // No reader uses the store.
  new Runtime({.app_version = "6.0", .data_dir = folder.path(), .stepped = true});
  Runtime::State<Settings>() = {.SaltK = "salt", .VIK = "one block of key", .ShowLoading = "proof"};
}

}  // namespace
}  // namespace korvel

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  korvel::StartRuntime(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  // Not copied: the sanitizer guards the very end of the fuzzer's own buffer.
  korvel::Fuzz(QByteArray::fromRawData(data, static_cast<qsizetype>(size)));
  return 0;
}
