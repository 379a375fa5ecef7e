// Fuzz target: the hand-held device's reports as the remote-device library
// reads them. The device presents itself with any report length; then reports
// of any length and content arrive, reads fail, the device is unplugged and
// comes back (maybe with another report length), the caller drains the ring.
// The library's reader runs on this thread against an environment that plays
// the system: its alertable sleeps deliver what the input says next, and when
// the input ends the user lets go of every button, the device is unplugged
// and the process ends under the reader.
// Whatever happens: no crash, the device opens exactly when it is the remote;
// every press and release the caller is told names a button 1..255, a press
// one not held and a release one held; all that was told down is released
// once the buttons go up or the device goes away; every handle, block and
// mutex wait is given back once.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "remdev/remdev_logic.h"
#include "shared/event_codes.h"
#include "test_support/fuzz_input.h"

namespace {

using remdev::Handle;

void Fail(const char* what, long value = 0) {
  std::fprintf(stderr, "hid_report_fuzzer: %s (%ld)\n", what, value);
  std::abort();
}

using Input = test_support::FuzzInput;

// Thrown inside the reader's sleep when the input is over: the process ends
// under the reader, as the system ends a process's threads.
struct ProcessEnds {};

constexpr std::uint64_t Window = 0x4242;
constexpr std::uint8_t Nothing[1] = {};
constexpr std::uint32_t MaxQueriesPerInput = 1000000;

// VELMORA_FUZZ_TRACE=1 prints what the caller is told, to see what a seed does.
const bool Tracing = std::getenv("VELMORA_FUZZ_TRACE") != nullptr;

// What the caller has been told is down.
struct Receiver {
  std::uint32_t base = shared::DeviceButtonDownMessage;
  std::set<std::uint32_t> held;
  void Told(std::uint32_t message, std::uint32_t code) {
    if (Tracing) std::fprintf(stderr, "told %#x %u\n", message, code);
    if (code == 0 || code > 255) Fail("a button outside 1..255", code);
    if (message == base) {
      if (!held.insert(code).second) Fail("a press of a button already down", code);
    } else if (message == base + 1) {
      if (held.erase(code) != 1) Fail("a release of a button not down", code);
    } else {
      Fail("a message that is neither press nor release", message);
    }
  }
};

struct FakeInterface {
  std::uint16_t vendor, product;
  remdev::Capabilities caps;
  bool present;
};

class FuzzEnvironment final : public remdev::Environment {
 public:
  FuzzEnvironment(Input& in, Receiver& receiver) : in_(in), receiver_(receiver) {}
  std::vector<FakeInterface> interfaces;
  remdev::Library* library = nullptr;
  bool ringMode = false;
  bool mutexMayTimeOut = false;
  bool readerRunning = false;

  // ---- SetupAPI ----
  Handle OpenInterfaceList() override {
    Count();
    // A reopen starts from nothing held: the loss released everything.
    if (readerRunning && ringMode) Drain();
    if (readerRunning && !receiver_.held.empty()) Fail("a reopen with buttons still told down");
    Handle h = next_++;
    lists_.insert(h);
    return h;
  }
  bool InterfaceAt(Handle list, std::uint32_t index) override {
    Count();
    if (!lists_.count(list)) Fail("a closed interface list read");
    return PresentAt(index) >= 0;
  }
  std::uint32_t DetailSize(Handle list, std::uint32_t index) override {
    Count();
    return InterfaceAt(list, index) ? sizeof(std::uint32_t) : 0;
  }
  bool ReadDetail(Handle list, std::uint32_t index, void* buffer, std::uint32_t size) override {
    Count();
    if (!InterfaceAt(list, index)) return false;
    if (!blocks_.count(buffer) || size < sizeof(std::uint32_t)) Fail("a detail read into a wrong buffer");
    std::uint32_t which = static_cast<std::uint32_t>(PresentAt(index));
    std::memcpy(buffer, &which, sizeof which);
    return true;
  }
  bool CloseInterfaceList(Handle list) override {
    Count();
    if (lists_.erase(list) != 1) Fail("an interface list closed twice");
    return true;
  }
  void* Allocate(std::uint32_t size) override {
    Count();
    void* p = std::calloc(size ? size : 1, 1);
    blocks_.insert(p);
    return p;
  }
  void Free(void* block) override {
    Count();
    if (blocks_.erase(block) != 1) Fail("a block freed twice");
    std::free(block);
  }

  // ---- HID ----
  Handle OpenDevice(const void* detail) override {
    Count();
    std::uint32_t which;
    std::memcpy(&which, detail, sizeof which);
    if (which >= interfaces.size() || !interfaces[which].present) return 0;
    Handle h = next_++;
    devices_[h] = which;
    return h;
  }
  bool Attributes(Handle device, std::uint16_t& vendor, std::uint16_t& product) override {
    const FakeInterface& d = Of(device);
    vendor = d.vendor;
    product = d.product;
    return true;
  }
  Handle PreparsedData(Handle device) override {
    Of(device);
    Handle h = next_++;
    preparsed_[h] = devices_[device];
    return h;
  }
  void FreePreparsedData(Handle preparsed) override {
    Count();
    if (preparsed_.erase(preparsed) != 1) Fail("preparsed data freed twice");
  }
  bool Caps(Handle preparsed, remdev::Capabilities& caps) override {
    Count();
    auto it = preparsed_.find(preparsed);
    if (it == preparsed_.end()) Fail("caps of freed preparsed data");
    caps = interfaces[it->second].caps;
    return true;
  }
  bool ValueCaps(Handle preparsed, std::uint16_t) override { return Count(), preparsed_.count(preparsed) == 1; }
  bool ButtonCaps(Handle preparsed, std::uint16_t) override { return Count(), preparsed_.count(preparsed) == 1; }
  bool CloseDevice(Handle device) override {
    Count();
    if (!devices_.erase(device)) Fail("a device handle closed twice");
    // Closing cancels the pending read; its completion still comes.
    if (pending_.device == device) Abort();
    return true;
  }

  // ---- reading ----
  std::uint32_t IssueRead(Handle device, std::uint8_t* buffer, std::uint32_t length) override {
    Count();
    if (pending_.device) Fail("a second read while one is pending");
    if (!devices_.count(device)) Fail("a read of a closed device");
    if (!interfaces[devices_[device]].present) return remdev::ErrorDeviceNotConnected;
    if (failReads_ > 0) {
      --failReads_;
      return 31;  // ERROR_GEN_FAILURE
    }
    pending_ = {device, buffer, length};
    return 0;
  }
  bool CancelRead(Handle device) override {
    Count();
    if (pending_.device == device) Abort();
    return true;
  }

  // ---- threads ----
  Handle StartReader(remdev::Library& l) override {
    Count();
    if (thread_) Fail("a second reader started");
    library = &l;
    thread_ = next_++;
    return thread_;
  }
  void CloseThreadHandle(Handle thread) override {
    Count();
    if (thread != thread_) Fail("a thread handle closed that is not the reader's");
    thread_ = 0;
  }
  bool SleepAlertable(std::uint32_t ms) override {
    Count();
    clock_ += ms;
    if (ringMode) Drain();
    if (!completions_.empty()) {
      Completion c = completions_.front();
      completions_.pop_front();
      library->ReadCompleted(c.error, c.bytes);
      return true;
    }
    if (!in_.empty()) return Next();
    return Finish();
  }
  void WaitHandlingSends(std::uint32_t ms) override { Count(), clock_ += ms; }
  void Sleep(std::uint32_t ms) override { Count(), clock_ += ms; }
  std::uint32_t TickCount() override { return Count(), clock_; }
  void Send(std::uint64_t window, std::uint32_t message, std::uint32_t code, std::uint32_t) override {
    Count();
    if (ringMode || window != Window) Fail("a send to a window that did not ask");
    receiver_.Told(message, code);
  }

  // ---- the mutex ----
  Handle MakeMutex(const char* name) override {
    Count();
    if (mutex_) Fail("a second mutex made");
    if (std::strcmp(name, remdev::MutexName) != 0) Fail("a mutex of another name");
    mutex_ = next_++;
    return mutex_;
  }
  bool WaitMutex(Handle mutex, std::uint32_t) override {
    Count();
    if (mutex != mutex_) Fail("a wait on a mutex that is not the library's");
    if (mutexHeld_) Fail("a wait on the mutex while holding it");
    if (mutexMayTimeOut && in_.U8() % 4 == 0) return false;
    mutexHeld_ = true;
    return true;
  }
  void LeaveMutex(Handle mutex) override {
    Count();
    if (mutex != mutex_ || !mutexHeld_) Fail("the mutex left without being held");
    mutexHeld_ = false;
  }
  void CloseMutex(Handle mutex) override {
    Count();
    if (mutex != mutex_ || mutexHeld_) Fail("the mutex closed while held or twice");
    mutex_ = 0;
  }

  void DebugString(const char* text) override { Count(), (void)std::strlen(text); }
  void ShowMessage(const char* text, const char* caption) override { Count(), (void)std::strlen(text), (void)std::strlen(caption); }

  // What the caller reads from the ring, 8 bytes a record.
  void Drain() {
    std::uint8_t record[remdev::RecordSize];
    while (library->ReadData(record, remdev::RecordSize) == 1) {
      std::uint32_t message = 0, code = 0;
      for (int i = 0; i < 4; ++i) {
        message |= std::uint32_t{record[i]} << (8 * i);
        code |= std::uint32_t{record[4 + i]} << (8 * i);
      }
      receiver_.Told(message, code);
    }
  }

  // Everything given back once the library has let go.
  void CheckNothingHeld() const {
    if (!lists_.empty() || !devices_.empty() || !preparsed_.empty() || !blocks_.empty())
      Fail("a list, device, preparsed data or block left behind");
    if (thread_ || mutex_ || mutexHeld_) Fail("the thread handle or the mutex left behind");
  }

 private:
  struct Pending {
    Handle device = 0;
    std::uint8_t* buffer = nullptr;
    std::uint32_t length = 0;
  };
  struct Completion {
    std::uint32_t error, bytes;
  };

  void Count() {
    if (++queries_ > MaxQueriesPerInput) Fail("the library spins without waiting");
  }
  // The interface at a place of the present ones, or -1.
  int PresentAt(std::uint32_t index) const {
    for (std::size_t i = 0; i < interfaces.size(); ++i)
      if (interfaces[i].present && index-- == 0) return static_cast<int>(i);
    return -1;
  }
  const FakeInterface& Of(Handle device) {
    Count();
    auto it = devices_.find(device);
    if (it == devices_.end()) Fail("a closed device asked");
    return interfaces[it->second];
  }
  void Abort() {
    completions_.push_back({remdev::ErrorOperationAborted, 0});
    pending_ = {};
  }
  // Completes the pending read with `bytes` bytes of which `n` are given.
  bool Complete(const std::uint8_t* report, std::uint32_t n, std::uint32_t bytes, std::uint32_t error) {
    if (!pending_.device) return false;
    std::memcpy(pending_.buffer, report, std::min(n, pending_.length));
    pending_ = {};
    library->ReadCompleted(error, std::min(bytes, 0xFFFFu));
    return true;
  }
  FakeInterface& Remote() { return interfaces.back(); }

  // The next thing that happens while the reader sleeps.
  bool Next() {
    std::uint8_t op = in_.U8();
    switch (op % 8) {
      default: {  // a report; its length may differ from the device's
        std::uint8_t report[256];
        std::uint32_t n = in_.U8();
        for (std::uint32_t i = 0; i < n; ++i) report[i] = in_.U8();
        return Complete(report, n, n, 0);
      }
      case 4: {  // a read that fails
        std::uint32_t error = op & 0x80 ? 0xC0000000u | in_.U8() : in_.U8();
        if (op & 0x40) failReads_ = in_.U8() % 4;
        return Complete(Nothing, 0, 0, error);
      }
      case 5:  // unplugged: a pending read ends with the device gone
        Remote().present = false;
        return Complete(Nothing, 0, 0, remdev::ErrorDeviceNotConnected);
      case 6:  // plugged back, maybe presenting another report length
        Remote().present = true;
        if (op & 0x80) Remote().caps.inputReportLength = in_.U8();
        return false;
      case 7:  // nothing arrives in time
        return false;
    }
  }

  // The input is over: every button goes up, the device goes away, the
  // process ends.
  bool Finish() {
    switch (phase_++) {
      case 0: {
        std::uint8_t zeros[256] = {};
        allUp_ = pending_.device && pending_.length == library->reportLength();
        if (pending_.device) return Complete(zeros, pending_.length, pending_.length, 0);
        return false;
      }
      case 1:
        // A report with no button held came in: nothing may stay told down.
        if (allUp_ && !receiver_.held.empty()) Fail("buttons still told down after every button went up");
        Remote().present = false;
        return Complete(Nothing, 0, 0, remdev::ErrorDeviceNotConnected);
      default:
        throw ProcessEnds{};
    }
  }

  Input& in_;
  Receiver& receiver_;
  Handle next_ = 0x100;
  std::set<Handle> lists_;
  std::map<Handle, std::uint32_t> devices_;
  std::map<Handle, std::uint32_t> preparsed_;
  std::set<void*> blocks_;
  Pending pending_;
  std::deque<Completion> completions_;
  Handle thread_ = 0, mutex_ = 0;
  bool mutexHeld_ = false;
  int failReads_ = 0;
  int phase_ = 0;
  bool allUp_ = false;
  std::uint32_t clock_ = 1000000, queries_ = 0;
};

}  // namespace

// The input: the report length the device presents; a flags byte (bit 0:
// another HID device comes first, 1: the remote's second identity, 2: not the
// remote's usage page, 3: no window, the caller drains the ring, 4: mutex
// waits may time out, 6 and 7: value and button caps); then what happens
// while the reader sleeps (FuzzEnvironment::Next).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  Input in{data, size};
  std::uint8_t length = in.U8(), flags = in.U8();
  Receiver receiver;
  FuzzEnvironment env(in, receiver);
  // Another HID device first, at times: enumeration must pass it by.
  if (flags & 1) env.interfaces.push_back({0x046D, 0xC077, {0x0001, 0x0002, 8, 0, 1}, true});
  FakeInterface remote{remdev::PrimaryVendorId, remdev::PrimaryProductId, {}, true};
  if (flags & 2) remote.vendor = remdev::SecondVendorId, remote.product = remdev::SecondProductId;
  remote.caps = {remdev::RemoteUsagePage, remdev::RemoteUsage, length, static_cast<std::uint16_t>(flags >> 6 & 1),
                 static_cast<std::uint16_t>(flags >> 7 & 1)};
  if (flags & 4) remote.caps.usagePage = 0x0001;  // a keyboard, say: not ours
  env.interfaces.push_back(remote);
  env.ringMode = flags & 8;
  env.mutexMayTimeOut = !env.ringMode && (flags & 16);
  if (env.ringMode) receiver.base = 0x500 + (flags & 32);

  remdev::Library* library = new remdev::Library(env);
  env.library = library;
  int opened = env.ringMode ? library->OpenDevice(0, receiver.base, false) : library->InitRemote(Window);
  bool remoteThere = !(flags & 4) && length >= remdev::MinReportLength && length <= remdev::MaxReportLength;
  bool answer = env.ringMode ? opened == remdev::Opened : opened == 1;
  if (answer != remoteThere) Fail("the device opened other than exactly when it is the remote", opened);
  if (remoteThere) {
    env.readerRunning = true;
    try {
      library->RunReader();
      Fail("the reader ended while nobody asked it to");
    } catch (const ProcessEnds&) {
    }
    env.readerRunning = false;
    // The device went away before the end: all that was told down is released.
    if (env.ringMode) env.Drain();
    if (!receiver.held.empty()) Fail("buttons still told down after the device went away", *receiver.held.begin());
  }
  library->Detach(true);
  env.CheckNothingHeld();
  delete library;
  return 0;
}
