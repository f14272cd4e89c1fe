#pragma once

// The type markers of the AMF 3 wire.
namespace Amf3Marker {
enum : unsigned char {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorInt = 0x0D,
    VectorUInt = 0x0E,
    VectorDouble = 0x0F,
    VectorObject = 0x10,
    Dictionary = 0x11,
};

// Integers travel in 29 bits, signed.
constexpr int kIntegerMin = -(1 << 28);
constexpr int kIntegerMax = (1 << 28) - 1;
} // namespace Amf3Marker
