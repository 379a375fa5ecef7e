// Late-bound automation: members of an IDispatch object called by name, with
// VARIANT arguments and results that clean up after themselves. Internal to
// the backend; every failure comes back as an HRESULT, never as an exception.
#pragma once
#include <windows.h>
#include <oaidl.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform::win32 {

// A VARIANT that clears itself.
class Variant {
 public:
  Variant() { VariantInit(&v_); }
  ~Variant() { VariantClear(&v_); }
  Variant(Variant&& o) noexcept : v_(o.v_) { VariantInit(&o.v_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  Variant& operator=(Variant&&) = delete;
  static Variant Int(long value);
  static Variant Double(double value);
  static Variant Text(std::string_view text);  // the program's code page
  // Takes a value over: the variant clears it.
  void Adopt(const VARIANT& value) {
    VariantClear(&v_);
    v_ = value;
  }
  VARIANT* get() { return &v_; }
  const VARIANT& operator*() const { return v_; }
  // The value as a number; false when it is none.
  bool AsDouble(double& out) const;
  bool AsInt(long& out) const;

 private:
  VARIANT v_;
};

// An IDispatch reference that releases itself.
class Dispatch {
 public:
  Dispatch() = default;
  explicit Dispatch(IDispatch* owned) : p_(owned) {}
  ~Dispatch() { Reset(); }
  Dispatch(Dispatch&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  Dispatch& operator=(Dispatch&& o) noexcept;
  Dispatch(const Dispatch&) = delete;
  Dispatch& operator=(const Dispatch&) = delete;
  void Reset();
  explicit operator bool() const { return p_ != nullptr; }
  IDispatch* get() const { return p_; }

  // A method call or a property read, arguments in their written order.
  HRESULT Call(const wchar_t* name, std::initializer_list<const VARIANT*> args, Variant* result) const;
  HRESULT Put(const wchar_t* name, const VARIANT& value) const;
  // A member whose value is an object; none when it fails or is no object.
  Dispatch Object(const wchar_t* name, std::initializer_list<const VARIANT*> args = {}) const;
  // A member whose value is a number.
  HRESULT Number(const wchar_t* name, double& out) const;

 private:
  IDispatch* p_ = nullptr;
};

// A two-dimensional array of single-precision numbers, rows and columns from
// 1, filled row by row from `values` (rows x columns of them), in a VARIANT
// the caller owns; false when it cannot be made.
bool MakeSingleMatrix(const float* values, long rows, long columns, Variant& out);

// The object a variant holds (VT_DISPATCH, or VT_UNKNOWN that answers
// IDispatch); none otherwise.
Dispatch ToDispatch(const VARIANT& v);

}  // namespace platform::win32
