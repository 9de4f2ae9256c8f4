// Platform stand-in: filled by the backends.
namespace os {}
