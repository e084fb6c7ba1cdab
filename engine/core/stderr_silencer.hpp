#pragma once
// Sends the process's standard error to nowhere while it lives, for calls
// into libraries that report on their own (the sound libraries print a
// dozen lines when a machine has no sound device). The caller says in one
// line what failed, if anything. Where the platform has no file descriptors
// it does nothing.
//
//   {
//       engine::StderrSilencer quiet;
//       device = alcOpenDevice(nullptr);
//   }
namespace engine {

class StderrSilencer {
  public:
    StderrSilencer();
    ~StderrSilencer();
    StderrSilencer(const StderrSilencer&) = delete;
    StderrSilencer& operator=(const StderrSilencer&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace engine
