// Every header of Qt Multimedia includes this one first. The libraries of the
// rules (core, storage, board, fastest, the command line) find it here before
// Qt's own, so a header of Qt Multimedia stops their build at once.
#error "the rules library is Qt Core only: Qt Multimedia belongs to the screens (src/ui and the folders above it)"
