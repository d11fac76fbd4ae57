#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <QScopeGuard>
#include <QString>

namespace korvel {

// Permissions do not stop root, who runs the tests in CI, so a test of what they forbid acts as
// nobody when it is root, and as itself otherwise.
class SomeoneElse {
 public:
  static constexpr uid_t kNobody = 65534;

  static bool IsNeeded() { return geteuid() == 0; }

  // Hands the folder, and all that it holds, to the one whom Become() makes of this process.
  static void Take(const QString& folder) {
    if (!IsNeeded()) return;
    chown(qPrintable(folder), kNobody, kNobody);
    QDirIterator below(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (below.hasNext()) chown(qPrintable(below.next()), kNobody, kNobody);
  }

  // Until the result dies. Threads that the process has started go along.
  [[nodiscard]] static auto Become() {
    const bool switched = IsNeeded() && setresuid(kNobody, kNobody, 0) == 0;
    return qScopeGuard([switched] {
      if (switched) setresuid(0, 0, 0);
    });
  }
};

// Until the result dies, as whoever started the tests, though the test acts as someone else:
// for the files that are the tester's own, such as pictures.
[[nodiscard]] inline auto AsTester() {
  uid_t real = 0, effective = 0, saved = 0;
  getresuid(&real, &effective, &saved);
  const bool switched = effective != saved && seteuid(saved) == 0;
  return qScopeGuard([switched, effective] {
    if (switched) seteuid(effective);
  });
}

}  // namespace korvel
