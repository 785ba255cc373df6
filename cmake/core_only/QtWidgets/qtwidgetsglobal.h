// Every header of Qt Widgets includes this one first. The libraries of the
// rules (core, storage, board, fastest, the command line) find it here before
// Qt's own, so a header of Qt Widgets stops their build at once.
#error "the rules library is Qt Core only: Qt Widgets belongs to the screens (src/ui and the folders above it)"
