// Late-bound automation where it runs: the backend's IDispatch calls by name
// against an automation object every Windows has (the scripting runtime's
// dictionary), the point matrix a polyline is handed in, and the slide-show
// automation without the application (Wine has none): it answers
// NotAvailable and nothing else.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <string>

#include "e2e/vplatform/check.h"
#include "platform/platform.h"
#include "platform/win32/win32_dispatch.h"

namespace vplatform {

void CheckAutomation() {
  using platform::win32::Dispatch;
  using platform::win32::Variant;
  {
    Group g("platform late-bound automation");
    HRESULT joined = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CLSID clsid;
    IDispatch* raw = nullptr;
    bool made = SUCCEEDED(CLSIDFromProgID(L"Scripting.Dictionary", &clsid)) &&
                SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(&raw)));
    g.Expect(made, "no dictionary object to call");
    if (made) {
      Dispatch dict(raw);
      Variant textMode = Variant::Int(1);
      g.Expect(SUCCEEDED(dict.Put(L"CompareMode", *textMode)), "a property could not be set");
      Variant compare;
      long mode = -1;
      g.Expect(SUCCEEDED(dict.Call(L"CompareMode", {}, &compare)) && compare.AsInt(mode) && mode == 1,
               "a property set does not read back");
      Variant key = Variant::Text("Slide"), item = Variant::Double(2.5), key2 = Variant::Text("slide"), item2 = Variant::Int(7);
      g.Expect(SUCCEEDED(dict.Call(L"Add", {key.get(), item.get()}, nullptr)), "a method with two arguments failed");
      // Compared without case now: the second key is the first one.
      g.Expect(FAILED(dict.Call(L"Add", {key2.get(), item2.get()}, nullptr)), "an error of the object was not reported");
      double count = 0;
      g.Expect(SUCCEEDED(dict.Number(L"Count", count)) && count == 1, "Count reads " + std::to_string(count));
      Variant got;
      double value = 0;
      g.Expect(SUCCEEDED(dict.Call(L"Item", {key2.get()}, &got)) && got.AsDouble(value) && value == 2.5,
               "a property with an argument does not read back");
      g.Expect(FAILED(dict.Call(L"NoSuchMember", {}, nullptr)), "an unknown member answered");
      g.Expect(!dict.Object(L"Count"), "a number was taken for an object");
    }
    // The matrix of a polyline: rows of (x, y), both dimensions from 1.
    const float xy[] = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f};
    Variant matrix;
    bool ok = platform::win32::MakeSingleMatrix(xy, 3, 2, matrix);
    g.Expect(ok && (*matrix).vt == (VT_ARRAY | VT_R4), "no matrix was made");
    if (ok) {
      SAFEARRAY* a = (*matrix).parray;
      LONG lo1 = 0, hi1 = 0, lo2 = 0, hi2 = 0;
      SafeArrayGetLBound(a, 1, &lo1);
      SafeArrayGetUBound(a, 1, &hi1);
      SafeArrayGetLBound(a, 2, &lo2);
      SafeArrayGetUBound(a, 2, &hi2);
      g.Expect(SafeArrayGetDim(a) == 2 && lo1 == 1 && hi1 == 3 && lo2 == 1 && hi2 == 2,
               "the matrix is not rows 1..3 by columns 1..2");
      // Row 3, column 1 is the third point's x (the platform's own indexing).
      LONG at[2] = {3, 1};
      float x3 = 0;
      LONG at2[2] = {2, 2};
      float y2 = 0;
      g.Expect(SUCCEEDED(SafeArrayGetElement(a, at, &x3)) && x3 == 5.5f && SUCCEEDED(SafeArrayGetElement(a, at2, &y2)) &&
                   y2 == 4.5f,
               "the points are not where the object model reads them");
    }
    if (joined == S_OK || joined == S_FALSE) CoUninitialize();
  }
  {
    Group g("platform slide-show automation without the application");
    auto& show = platform::os().slideShow();
    g.Expect(show.Connect() == platform::AutomationStatus::NotAvailable, "Connect found an application");
    int count = -1;
    g.Expect(show.ShowWindowCount(count) == platform::AutomationStatus::NotAvailable && count == -1,
             "an unconnected call answered");
    g.Expect(show.Next() == platform::AutomationStatus::NotAvailable, "a command went somewhere");
    show.Disconnect();
  }
}

}  // namespace vplatform
