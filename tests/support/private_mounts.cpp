/*
 * Reruns the current gtest test in a child process under `unshare`, then translates the child's
 * output and exit code into a pass, a skip or a failure of the parent's test. An environment
 * variable tells the child that it is the one to run the body. There SmallDisk can mount a tmpfs
 * of limited size, and a filler file uses up its room to bring about a full disk.
 */
#include "support/private_mounts.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace korvel {
namespace {

constexpr char kInChild[] = "KORVEL_IN_PRIVATE_MOUNTS";
constexpr int kPatienceMs = 600'000;
constexpr char kFiller[] = ".filler";

// gtest's macros for a skip or a failure return from a function that returns nothing.
void RunInChild() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Without this mark the child would take itself for the first process and start a child of its
  // own, without end.
  environment.insert(kInChild, "1");
  child.setProcessEnvironment(environment);
  // What unshare writes to its error output is needed too, as the reason given for a skip.
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start("unshare",
              {"--user", "--map-root-user", "--mount", QCoreApplication::applicationFilePath(),
               QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
  if (!child.waitForStarted()) GTEST_SKIP() << "There is no unshare to make a mount namespace";
  if (!child.waitForFinished(kPatienceMs)) {
    child.kill();
    child.waitForFinished();
    FAIL() << "The test did not end in its mount namespace";
  }
  const QString output = QString::fromUtf8(child.readAll());
  // gtest prints this as a test begins. If it is absent, the test never got to run, which counts
  // as a skip and not as a failure.
  if (!output.contains("[ RUN      ]")) {
    GTEST_SKIP() << "No mount namespace can be made here: " << output.trimmed().toStdString();
  }
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    FAIL() << "In its mount namespace:\n" << output.toStdString();
  }
  // A skipped test exits with 0 like a passed one, so the skip has to be found in the text. The
  // line after ": Skipped" is captured as the reason.
  const QRegularExpressionMatch skip = QRegularExpression(R"(: Skipped\n([^\n]*))").match(output);
  if (skip.hasMatch()) GTEST_SKIP() << skip.captured(1).toStdString();
}

}  // namespace

// False means that the outcome is already recorded, whether pass, skip or failure, and the caller
// should return.
bool InPrivateMounts() {
  if (qEnvironmentVariableIsSet(kInChild)) return true;
  RunInChild();
  return false;
}

SmallDisk::SmallDisk(const QString& folder, qint64 bytes) : folder_(folder) {
  // gtest's macros return from the function they stand in, which a constructor does not allow,
  // hence the lambda. The test's body goes on after a failure or skip here, so it should check
  // IsMounted() first.
  [&] {
    ASSERT_TRUE(qEnvironmentVariableIsSet(kInChild)) << "Only within InPrivateMounts()";
    QDir().mkpath(folder_);
    const QByteArray options = "mode=0700,size=" + QByteArray::number(bytes);
    mounted_ = mount("tmpfs", qPrintable(folder_), "tmpfs", MS_NOSUID | MS_NODEV,
                     options.constData()) == 0;
    if (!mounted_) GTEST_SKIP() << "Cannot mount a file system in memory: " << strerror(errno);
  }();
}

// Lazily, since the game may still hold its files.
SmallDisk::~SmallDisk() {
  if (mounted_) umount2(qPrintable(folder_), MNT_DETACH);
}

// Blocks times their size: 256 free blocks of 4096 bytes are 1,048,576 bytes.
qint64 SmallDisk::FreeBytes() const {
  struct statvfs disk {};
  statvfs(qPrintable(folder_), &disk);
  return static_cast<qint64>(disk.f_bavail * disk.f_frsize);
}

// With 1,048,576 bytes free and 4096 to leave, the filler takes 1,044,480.
void SmallDisk::FillLeaving(qint64 bytes) {
  const qint64 taken = FreeBytes() - bytes;
  ASSERT_GT(taken, 0);
  const int file = open(qPrintable(folder_ + '/' + kFiller), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(file, 0);
  struct stat before {};
  fstat(file, &before);
  // Starts at the filler's present end, so that a second call adds to it instead of covering room
  // it already holds. The call allocates real blocks, where merely setting a length would leave a
  // hole, and it returns its error directly.
  EXPECT_EQ(posix_fallocate(file, before.st_size, taken), 0);
  close(file);
}

void SmallDisk::Empty() { QFile::remove(folder_ + '/' + kFiller); }

}  // namespace korvel
