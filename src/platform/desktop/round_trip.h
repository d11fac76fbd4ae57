#pragma once

#include <QObject>

namespace korvel {

// A desktop game keeps running while the player uses another program, but its flows wait for the
// pause and the resume that a phone would report. This reports both, back to back.
class RoundTrip : public QObject {
 public:
  RoundTrip();

  // At the end of the frame, so that the caller has finished getting ready for the return.
  void Report() { pending_ = true; }

 private:
  void OnFrameEnd();

  bool pending_ = false;
};

}  // namespace korvel
