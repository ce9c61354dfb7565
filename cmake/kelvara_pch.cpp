// The object the test area precompiled header is built from.
