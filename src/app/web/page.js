// The page around the program: its canvas scaled to the window with sharp pixels (whole
// device pixels per program pixel, or a 4:3 picture), the full-screen button, the download of
// games.pgn, and the messages while it loads and when it ends. The program itself is
// pawnschool.js; its browser backend takes the keys, the pointer and the canvas.
'use strict';

var pageTexts = {
  en: { loading: 'Loading Pawn School...', fullscreen: 'Full screen', aspect: 'Show the picture in 4:3, as old monitors did',
        games: 'Download games.pgn', noGames: 'No games yet: play one against the computer first (the last entry of the menu).',
        ended: 'Pawn School has ended.', again: 'Start again', failed: 'Pawn School could not start: ',
        overFile: 'open this page through a web server, not as a file.',
        storage: 'Your progress cannot be kept in this browser (its storage is off).' },
  it: { loading: 'Caricamento di Pawn School...', fullscreen: 'Schermo intero', aspect: "Mostra l'immagine in 4:3, come i vecchi monitor",
        games: 'Scarica games.pgn', noGames: "Ancora nessuna partita: giocane prima una contro il computer (l'ultima voce del menu).",
        ended: 'Pawn School è terminato.', again: 'Ricomincia', failed: 'Pawn School non è partito: ',
        overFile: 'apri questa pagina da un server web, non come file.',
        storage: 'I tuoi progressi non possono essere salvati in questo browser (la memoria è disattivata).' },
  fr: { loading: 'Chargement de Pawn School...', fullscreen: 'Plein écran', aspect: "Afficher l'image en 4:3, comme les anciens écrans",
        games: 'Télécharger games.pgn', noGames: "Pas encore de partie : joue d'abord contre l'ordinateur (la dernière entrée du menu).",
        ended: 'Pawn School est terminé.', again: 'Recommencer', failed: "Pawn School n'a pas pu démarrer : ",
        overFile: 'ouvre cette page depuis un serveur web, pas comme un fichier.',
        storage: 'Ta progression ne peut pas être gardée dans ce navigateur (son stockage est désactivé).' },
  de: { loading: 'Pawn School wird geladen...', fullscreen: 'Vollbild', aspect: 'Das Bild in 4:3 zeigen, wie alte Bildschirme',
        games: 'games.pgn herunterladen', noGames: 'Noch keine Partie: Spiel zuerst eine gegen den Computer (der letzte Eintrag im Menü).',
        ended: 'Pawn School ist beendet.', again: 'Neu starten', failed: 'Pawn School konnte nicht starten: ',
        overFile: 'öffne diese Seite über einen Webserver, nicht als Datei.',
        storage: 'Dein Fortschritt kann in diesem Browser nicht gespeichert werden (sein Speicher ist aus).' },
  es: { loading: 'Cargando Pawn School...', fullscreen: 'Pantalla completa', aspect: 'Mostrar la imagen en 4:3, como los monitores antiguos',
        games: 'Descargar games.pgn', noGames: 'Todavía no hay partidas: juega primero una contra el ordenador (la última opción del menú).',
        ended: 'Pawn School ha terminado.', again: 'Empezar de nuevo', failed: 'Pawn School no pudo arrancar: ',
        overFile: 'abre esta página desde un servidor web, no como archivo.',
        storage: 'Tu progreso no se puede guardar en este navegador (su almacenamiento está desactivado).' },
};
var text = pageTexts[(navigator.language || 'en').slice(0, 2)] || pageTexts.en;

var stage = document.getElementById('stage');
var canvas = document.getElementById('screen');
var message = document.getElementById('message');
var aspect = document.getElementById('aspect');
var gamesLink = document.getElementById('games');
var note = document.getElementById('note');

document.getElementById('fullscreen').textContent = text.fullscreen;
aspect.parentElement.title = text.aspect;
gamesLink.textContent = text.games;
message.textContent = text.loading;

function say(line) {
  note.textContent = line;
  clearTimeout(say.timer);
  say.timer = setTimeout(function () { note.textContent = ''; }, 8000);
}

// The largest whole number of device pixels per program pixel that fits; below one program
// pixel a device pixel (a small phone), the picture just fits. The 4:3 picture is 240 rows high.
function layout() {
  var ratio = window.devicePixelRatio || 1;
  var rows = aspect.checked ? 240 : 200;
  var scale = Math.min(stage.clientWidth * ratio / 320, stage.clientHeight * ratio / rows);
  if (scale >= 1) scale = Math.floor(scale);
  canvas.style.width = 320 * scale / ratio + 'px';
  canvas.style.height = rows * scale / ratio + 'px';
}

aspect.checked = localStorage.getItem('pawnschool.aspect') === '1';
aspect.addEventListener('change', function () {
  localStorage.setItem('pawnschool.aspect', aspect.checked ? '1' : '0');
  aspect.blur();
  layout();
});
new ResizeObserver(layout).observe(stage);
window.addEventListener('resize', layout);
layout();

document.getElementById('fullscreen').addEventListener('click', function (e) {
  e.currentTarget.blur();
  if (window.PawnWeb) PawnWeb.toggleFullscreen();
});

var gamesUrl = null;
gamesLink.addEventListener('click', function (e) {
  var pgn = window.PawnWeb ? PawnWeb.readFile('games.pgn') : null;
  if (!pgn || !pgn.length) {
    e.preventDefault();
    say(text.noGames);
    return;
  }
  if (gamesUrl) URL.revokeObjectURL(gamesUrl);
  gamesUrl = URL.createObjectURL(new Blob([pgn], { type: 'application/x-chess-pgn' }));
  gamesLink.href = gamesUrl;
});

// The address's options go to the program as its command line: ?seed=7&fresh&nomouse&mute.
function programArguments() {
  var args = [];
  var query = new URLSearchParams(location.search);
  if (query.has('seed')) args.push('--seed', String(parseInt(query.get('seed'), 10) || 0));
  if (query.has('fresh')) args.push('--fresh');
  if (query.has('nomouse')) args.push('--no-mouse');
  if (query.has('mute')) args.push('--mute');
  return args;
}

function failed(why) {
  message.textContent = text.failed + (location.protocol === 'file:' ? text.overFile : why);
}

var Module = {
  canvas: canvas,
  arguments: programArguments(),
  setStatus: function (status) {
    var m = /\((\d+)\/(\d+)\)/.exec(status);
    if (m && Number(m[2]) > 0) message.textContent = text.loading + ' ' + Math.floor(100 * m[1] / m[2]) + '%';
  },
  monitorRunDependencies: function (left) {
    if (left === 0) message.textContent = '';
  },
  onAbort: function (what) { failed(String(what)); },
  onStorageError: function () { say(text.storage); },
  onProgramEnd: function () {
    message.textContent = text.ended;
    var again = document.createElement('button');
    again.type = 'button';
    again.textContent = text.again;
    again.addEventListener('click', function () { location.reload(); });
    message.appendChild(document.createElement('br'));
    message.appendChild(again);
  },
};
// Leaving the page ends the program as closing its window would: the child's place is kept.
function keepProgress() {
  if (Module.calledRun && window.PawnWeb && PawnWeb.exitStatus === undefined)
    PawnWeb.whileLeaving(function () { PawnWeb.call('pawn_keep_progress'); });
}
window.addEventListener('pagehide', keepProgress);
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') keepProgress();
});

// The end of the program unwinds it with an exception of emscripten's own: not a failure.
window.addEventListener('unhandledrejection', function (e) {
  if (e.reason && e.reason.name === 'ExitStatus') e.preventDefault();
});
window.addEventListener('error', function (e) {
  if (e.target && e.target.tagName === 'SCRIPT') failed(e.target.src);
}, true);
