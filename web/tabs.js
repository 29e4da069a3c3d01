// Two tabs of the site at once: the newest to open or to take over writes the work into the
// browser's storage, every other only shows it, with a notice and a button that takes over.
// The module's WritingTab decides who writes; this file carries its claims between the storage,
// the other tabs (a BroadcastChannel, and the storage event where there is none) and the page.

const Notice = () => document.getElementById('tab-notice');

export class Tabs {
  // showNewest(): the page shows the work and settings stored now, in place of its own.
  constructor(core, showNewest) {
    this.tab = new core.WritingTab(randomName());
    this.claimKey = core.writerClaimKey();
    this.showNewest = showNewest;
    this.reading = false;
    this.channel = 'BroadcastChannel' in window ? new BroadcastChannel('tessaro-tabs') : null;
    this.channel?.addEventListener('message', () => this.check());
    window.addEventListener('storage', (event) => {
      if (event.key === this.claimKey) this.check();
      else if (this.reading && event.storageArea === localStorage) this.showNewest();
    });
    document.getElementById('tab-take-over').addEventListener('click', () => this.takeOver());
    this.claim();
  }

  storedClaim() {
    try { return localStorage.getItem(this.claimKey) ?? ''; } catch { return ''; }
  }

  claim() {
    const claim = this.tab.takeOver(this.storedClaim());
    try { localStorage.setItem(this.claimKey, claim); } catch {}
    this.channel?.postMessage({claim});
  }

  // Whether the page may store its work now. A tab another has overtaken stores nothing, and
  // from then on shows the writer's work.
  mayStore() {
    if (this.tab.writes(this.storedClaim())) return true;
    if (!this.reading) this.read();
    return false;
  }

  check() {
    if (!this.reading && !this.tab.writes(this.storedClaim())) this.read();
  }

  read() {
    this.reading = true;
    document.body.classList.add('reading');
    document.getElementById('window').inert = true;
    Notice().hidden = false;
    queueMicrotask(() => this.showNewest());  // after the update the page is taking
  }

  // "Hier weiterarbeiten": this tab writes, starting from the newest stored work.
  takeOver() {
    this.claim();
    this.reading = false;
    this.showNewest();
    Notice().hidden = true;
    document.body.classList.remove('reading');
    document.getElementById('window').inert = false;
  }
}

function randomName() {
  const bytes = crypto.getRandomValues(new Uint8Array(8));
  return [...bytes].map((b) => b.toString(16).padStart(2, '0')).join('');
}
