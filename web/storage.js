// The browser build's files (run before the program, inside its runtime): the documents
// folder is /save, an in-memory folder mirrored to the browser's IndexedDB, filled from
// it before the game starts, so the save file of the last visit is there at start-up; the
// shipped assets are the files packed at /assets.
//
// The game writes a file whole and then commits it (engine/core/persistent_files.h):
// commitFiles() copies what changed in /save to IndexedDB in one transaction, so the stored
// file is the old one or the whole new one. Copies run one after another; a commit asked
// for while one runs starts another when it ends, so the newest content is the one kept.
// Module.filesCommitted() resolves once no copy is running or waiting (tests use it).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  ENV['ZUB_DOCUMENTS'] = '/save';
  ENV['ZUB_ASSETS'] = '/assets';
  addRunDependency('zub-save');
  FS.syncfs(true, function (e) {
    if (e) err('storage: cannot read the saved files (' + e + '); starting without them');
    removeRunDependency('zub-save');
  });
});

(function () {
  var running = false;
  var again = false;
  var waiting = [];

  function settle() {
    var w = waiting;
    waiting = [];
    w.forEach(function (resolve) { resolve(); });
  }

  function copy() {
    running = true;
    FS.syncfs(false, function (e) {
      running = false;
      if (e) err('storage: cannot store the saved files (' + e + ')');
      if (again) {
        again = false;
        copy();
      } else {
        settle();
      }
    });
  }

  Module['commitFiles'] = function () {
    if (running) again = true;
    else copy();
  };

  Module['filesCommitted'] = function () {
    return new Promise(function (resolve) {
      if (!running) resolve();
      else waiting.push(resolve);
    });
  };
})();
