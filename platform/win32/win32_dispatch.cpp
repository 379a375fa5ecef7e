#include "platform/win32/win32_dispatch.h"

#include <vector>

namespace platform::win32 {

Variant Variant::Int(long value) {
  Variant v;
  v.v_.vt = VT_I4;
  v.v_.lVal = value;
  return v;
}

Variant Variant::Double(double value) {
  Variant v;
  v.v_.vt = VT_R8;
  v.v_.dblVal = value;
  return v;
}

Variant Variant::Text(std::string_view text) {
  Variant v;
  int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  v.v_.vt = VT_BSTR;
  v.v_.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return v;
}

bool Variant::AsDouble(double& out) const {
  VARIANT copy;
  VariantInit(&copy);
  if (FAILED(VariantChangeType(&copy, const_cast<VARIANT*>(&v_), 0, VT_R8))) return false;
  out = copy.dblVal;
  return true;
}

bool Variant::AsInt(long& out) const {
  VARIANT copy;
  VariantInit(&copy);
  if (FAILED(VariantChangeType(&copy, const_cast<VARIANT*>(&v_), 0, VT_I4))) return false;
  out = copy.lVal;
  return true;
}

Dispatch& Dispatch::operator=(Dispatch&& o) noexcept {
  if (this != &o) {
    Reset();
    p_ = o.p_;
    o.p_ = nullptr;
  }
  return *this;
}

void Dispatch::Reset() {
  if (p_) p_->Release();
  p_ = nullptr;
}

namespace {

HRESULT Invoke(IDispatch* on, const wchar_t* name, WORD flags, std::vector<VARIANT> args, bool put, VARIANT* result) {
  if (!on) return E_POINTER;
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  HRESULT hr = on->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  // Invoke takes the arguments last first.
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), put ? &named : nullptr,
                    static_cast<UINT>(reversed.size()), put ? 1u : 0u};
  EXCEPINFO error{};
  UINT badArgument = 0;
  hr = on->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, &error, &badArgument);
  // The application's error texts are not shown to anyone.
  SysFreeString(error.bstrSource);
  SysFreeString(error.bstrDescription);
  SysFreeString(error.bstrHelpFile);
  return hr;
}

}  // namespace

HRESULT Dispatch::Call(const wchar_t* name, std::initializer_list<const VARIANT*> args, Variant* result) const {
  std::vector<VARIANT> values;
  for (const VARIANT* a : args) values.push_back(*a);  // shallow: the callers own them
  return Invoke(p_, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, values, false, result ? result->get() : nullptr);
}

HRESULT Dispatch::Put(const wchar_t* name, const VARIANT& value) const {
  return Invoke(p_, name, DISPATCH_PROPERTYPUT, {value}, true, nullptr);
}

Dispatch Dispatch::Object(const wchar_t* name, std::initializer_list<const VARIANT*> args) const {
  Variant v;
  if (FAILED(Call(name, args, &v))) return {};
  return ToDispatch(*v);
}

HRESULT Dispatch::Number(const wchar_t* name, double& out) const {
  Variant v;
  HRESULT hr = Call(name, {}, &v);
  if (FAILED(hr)) return hr;
  return v.AsDouble(out) ? S_OK : DISP_E_TYPEMISMATCH;
}

bool MakeSingleMatrix(const float* values, long rows, long columns, Variant& out) {
  if (rows <= 0 || columns <= 0) return false;
  // The left-most dimension first, as the language of the object model writes it.
  SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(rows), 1}, {static_cast<ULONG>(columns), 1}};
  SAFEARRAY* array = SafeArrayCreate(VT_R4, 2, bounds);
  if (!array) return false;
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(array, &data))) {
    SafeArrayDestroy(array);
    return false;
  }
  // A safe array keeps its data column by column: the left-most index runs fastest.
  float* cells = static_cast<float*>(data);
  for (long r = 0; r < rows; ++r)
    for (long c = 0; c < columns; ++c) cells[c * rows + r] = values[r * columns + c];
  SafeArrayUnaccessData(array);
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_ARRAY | VT_R4;
  v.parray = array;
  out.Adopt(v);
  return true;
}

Dispatch ToDispatch(const VARIANT& v) {
  IUnknown* unknown = nullptr;
  if (v.vt == VT_DISPATCH)
    unknown = v.pdispVal;
  else if (v.vt == VT_UNKNOWN)
    unknown = v.punkVal;
  if (!unknown) return {};
  IDispatch* d = nullptr;
  if (FAILED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&d))) || !d) return {};
  return Dispatch(d);
}

}  // namespace platform::win32
