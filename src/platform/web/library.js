// emscripten's own functions as the browser backend has them.
mergeInto(LibraryManager.library, {
  // A file reaches the browser's storage when the program puts it in place (every write of
  // the program ends in a rename; backend.js keeps the renamed file in one transaction), so
  // a sync has nothing left to do. emscripten's own would pause the program for a sync of the
  // whole folder, and the page may ask the program to keep its files while it is paused.
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    return 0;
  },
});
