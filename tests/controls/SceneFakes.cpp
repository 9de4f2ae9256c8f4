// The scene library's fake services, shared with its own tests.
#include "tests/scene/FakeServices.cpp"
