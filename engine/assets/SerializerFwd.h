#pragma once

namespace engine {

// Declares the field-reader template without the JSON library. A type with a reader of its own
// declares its specialisation beside it (template <> struct Serializer<T>;) and defines it in a
// <T>Serializer.h that only the files registering fields include: a registration that forgets it
// fails to compile instead of reading the type as a record.
template <class T, class Enable = void> struct Serializer;

} // namespace engine
