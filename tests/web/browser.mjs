// The web tests' browser: Debian's chromium, headless, with a fresh profile, driven
// through the DevTools protocol over a pipe (--remote-debugging-pipe: requests on fd 3,
// replies and events on fd 4, each message JSON ended by a NUL), and a static file server
// for build/web/ on an ephemeral port of 127.0.0.1. No other network is used.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, readFileSync, existsSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join, extname, normalize } from 'node:path';

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png',
};

/** Serves `root` on 127.0.0.1; resolves to { url, close }. */
export function serve(root) {
  const server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(root, path.endsWith('/') ? path + 'index.html' : path);
    if (!file.startsWith(root) || !existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    res.end(readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) });
  }));
}

export function findChromium() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  return null;
}

/** A headless chromium with one page; every call is a DevTools request to that page. */
export class Browser {
  static async launch() {
    const exe = findChromium();
    if (!exe) throw new Error('chromium is not installed');
    const profile = mkdtempSync(join(tmpdir(), 'zub-web-chromium-'));
    const args = [
      '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-default-apps', '--mute-audio',
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      `--user-data-dir=${profile}`, '--remote-debugging-pipe', 'about:blank',
    ];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const proc = spawn(exe, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    let stderr = '';
    proc.stderr.on('data', (d) => { stderr += d; if (stderr.length > 20000) stderr = stderr.slice(-20000); });
    const b = new Browser(proc, profile, () => stderr);
    const { targetInfos } = await b.send('Target.getTargets');
    const page = targetInfos.find((t) => t.type === 'page');
    const { sessionId } = await b.send('Target.attachToTarget', { targetId: page.targetId, flatten: true });
    b.session = sessionId;
    await b.call('Page.enable');
    await b.call('Runtime.enable');
    return b;
  }

  constructor(proc, profile, stderr) {
    this.proc = proc;
    this.profile = profile;
    this.stderr = stderr;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.console = [];
    let buffer = '';
    proc.stdio[4].on('data', (chunk) => {
      buffer += chunk.toString('utf8');
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        this.dispatch(message);
      }
    });
    proc.on('exit', () => {
      for (const { reject } of this.pending.values()) reject(new Error('chromium exited\n' + stderr()));
      this.pending.clear();
    });
  }

  dispatch(m) {
    if (m.id && this.pending.has(m.id)) {
      const { resolve, reject, method } = this.pending.get(m.id);
      this.pending.delete(m.id);
      if (m.error) reject(new Error(`${method}: ${m.error.message}`));
      else resolve(m.result);
      return;
    }
    if (m.method === 'Runtime.consoleAPICalled') {
      this.console.push(m.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
    }
    if (m.method === 'Runtime.exceptionThrown') {
      const d = m.params.exceptionDetails;
      this.console.push('exception: ' + (d.exception?.description ?? d.text));
    }
    for (const l of [...this.listeners]) l(m);
  }

  /** A request to the browser itself. */
  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.proc.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  /** A request to the page. */
  call(method, params = {}) { return this.send(method, params, this.session); }

  /** Resolves with the first event of that name (from the page) within `ms`. */
  once(method, ms = 60000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => { done(); reject(new Error(`no ${method} within ${ms} ms`)); }, ms);
      const l = (m) => { if (m.method === method) { done(); resolve(m.params); } };
      const done = () => { clearTimeout(timer); this.listeners = this.listeners.filter((x) => x !== l); };
      this.listeners.push(l);
    });
  }

  /** The value of a JavaScript expression in the page (promises awaited). */
  async eval(expression) {
    const r = await this.call('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) {
      throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
    }
    return r.result.value;
  }

  /** Polls `expression` until it is truthy; the browser is real, so this waits in real time. */
  async waitFor(expression, ms = 60000) {
    const until = Date.now() + ms;
    for (;;) {
      const v = await this.eval(expression);
      if (v) return v;
      if (Date.now() > until) throw new Error(`timed out waiting for ${expression}\n${this.console.slice(-20).join('\n')}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  /** A viewport of `width` x `height` CSS pixels at `scale` device pixels each, touch-enabled. */
  async viewport(width, height, scale = 1) {
    await this.call('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true });
    await this.call('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  async goto(url) {
    const loaded = this.once('Page.loadEventFired');
    await this.call('Page.navigate', { url });
    await loaded;
  }

  async reload() {
    const loaded = this.once('Page.loadEventFired');
    await this.call('Page.reload', { ignoreCache: true });
    await loaded;
  }

  /** A touch event: type touchStart, touchMove, touchEnd or touchCancel; points in CSS pixels. */
  touch(type, touchPoints) { return this.call('Input.dispatchTouchEvent', { type, touchPoints }); }

  /** The page as PNG bytes. */
  async screenshot() {
    const { data } = await this.call('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  async close() {
    try { await this.send('Browser.close'); } catch { /* already gone */ }
    await new Promise((r) => (this.proc.exitCode !== null ? r() : this.proc.once('exit', r)));
    rmSync(this.profile, { recursive: true, force: true });
  }
}
