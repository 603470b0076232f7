// Text between the game's UTF-8 and Java's UTF-16 strings.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace prowl {

/// A new local Java string of the UTF-8 text (bytes that are not UTF-8 become U+FFFD);
/// null when the JVM is out of memory (an exception is then pending).
jstring ToJavaString(JNIEnv* env, std::string_view utf8);
/// The Java string as UTF-8; a lone surrogate becomes U+FFFD. Empty for null.
std::string FromJavaString(JNIEnv* env, jstring text);

}  // namespace prowl
