#pragma once
#include <cstdint>

#include "state/product_names.h"

// Typed access to the settings store. Every accessor opens its key for the one
// access and closes it again; all but ReadNumberSetting use the settings key.


// A number value yields its number; any other type is read as text and taken
// as a decimal number, character by character. Missing: the default.
int32_t ReadNumberSetting(const char16_t* keyPath, const char16_t* name, int32_t defaultValue);
int WriteNumberSetting(const char16_t* name, uint32_t number);

// The stored bytes as wide text up to its NUL or the value's end; the caller
// frees the block. None when missing.
char16_t* ReadTextSetting(const char16_t* name);
int WriteTextSetting(const char16_t* name, const char16_t* text);

// A block of exactly the stored bytes, which the caller frees; none when missing.
uint8_t* ReadByteSetting(const char16_t* name);
uint8_t* ReadByteSettingWithLength(const char16_t* name, uint32_t* length);
int WriteByteSetting(const char16_t* name, const uint8_t* bytes, uint32_t length);
// The bytes and their closing NUL.
int WriteByteTextSetting(const char16_t* name, const uint8_t* bytes);
