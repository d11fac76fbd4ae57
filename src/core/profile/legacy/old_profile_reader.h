#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace korvel {

class Profile;

// Why an old profile could not be read; nothing when it could.
using ReadFailure = std::optional<QString>;

// The two forms of an old profile: the binary file, and JSON as base64. After a failure `profile`
// is as it was.
ReadFailure ReadProfileFile(const QByteArray& bytes, Profile& profile);
ReadFailure ReadProfileText(const QString& base64, Profile& profile);

}  // namespace korvel
