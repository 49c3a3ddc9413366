// Sentences that carry a name or a number, built in each language from their English parts.
import type { TableLanguage } from "./languages.ts";

type Build = (x: string, y: string) => string;

interface PatternRule {
  english: RegExp;
  say: Partial<Record<TableLanguage, Build>>;
}

/** X with its list commas turned into the Japanese and Chinese ones. */
const listed = (x: string) => x.replaceAll(", ", "、");

/** Captured parts are used as they stand; in this order the rules are tried. */
const patternRules: readonly PatternRule[] = [
  {
    english: /^(.+) plan$/,
    say: {
      it: (x) => `Piano ${x}`,
      es: (x) => `Plan ${x}`,
      fr: (x) => `Forfait ${x}`,
      de: (x) => `${x}-Abo`,
      ja: (x) => `${x} プラン`,
      zh: (x) => `${x} 套餐`,
    },
  },
  {
    english: /^(.+) and (.+) are ready for your apps$/,
    say: {
      it: (x, y) => `${x} e ${y} sono pronte per le tue app`,
      es: (x, y) => `${x} y ${y} están listas para tus apps`,
      fr: (x, y) => `${x} et ${y} sont prêtes pour vos apps`,
      de: (x, y) => `${x} und ${y} sind für deine Apps bereit`,
      ja: (x, y) => `${listed(x)}、${y} がアプリで使えます`,
      zh: (x, y) => `${listed(x)}和 ${y} 已可供你的应用使用`,
    },
  },
  {
    english: /^(.+) is ready for your apps$/,
    say: {
      it: (x) => `${x} è pronta per le tue app`,
      es: (x) => `${x} está lista para tus apps`,
      fr: (x) => `${x} est prête pour vos apps`,
      de: (x) => `${x} ist für deine Apps bereit`,
      ja: (x) => `${x} がアプリで使えます`,
      zh: (x) => `${x} 已可供你的应用使用`,
    },
  },
  {
    english: /^Skip \((\d+)\/(\d+)\)$/,
    say: {
      it: (x, y) => `Salta (${x}/${y})`,
      es: (x, y) => `Omitir (${x}/${y})`,
      fr: (x, y) => `Passer (${x}/${y})`,
      de: (x, y) => `Überspringen (${x}/${y})`,
      ja: (x, y) => `スキップ（${x}/${y}）`,
      zh: (x, y) => `跳过（${x}/${y}）`,
    },
  },
  {
    english: /^(\d+) of (\d+)$/,
    say: {
      it: (x, y) => `${x} di ${y}`,
      es: (x, y) => `${x} de ${y}`,
      fr: (x, y) => `${x} sur ${y}`,
      de: (x, y) => `${x} von ${y}`,
      ja: (x, y) => `${x} / ${y}`,
      zh: (x, y) => `第 ${x} / ${y} 步`,
    },
  },
  {
    english: /^(\d+)% used$/,
    say: {
      it: (x) => `${x}% usato`,
      es: (x) => `${x}% usado`,
      fr: (x) => `${x} % utilisé`,
      de: (x) => `${x} % genutzt`,
      ja: (x) => `${x}% 使用`,
      zh: (x) => `已用 ${x}%`,
    },
  },
  {
    english: /^(\d+)% left$/,
    say: {
      it: (x) => `${x}% rimasto`,
      es: (x) => `${x}% restante`,
      fr: (x) => `${x} % restant`,
      de: (x) => `${x} % übrig`,
      ja: (x) => `残り ${x}%`,
      zh: (x) => `剩余 ${x}%`,
    },
  },
  {
    english: /^(\d+) folders?$/,
    say: {
      it: (x) => `${x} ${x === "1" ? "cartella" : "cartelle"}`,
      es: (x) => `${x} ${x === "1" ? "carpeta" : "carpetas"}`,
      fr: (x) => `${x} ${x === "1" ? "dossier" : "dossiers"}`,
      de: (x) => `${x} Ordner`,
      ja: (x) => `${x} フォルダ`,
      zh: (x) => `${x} 个文件夹`,
    },
  },
  {
    english: /^(\d+) AIs$/,
    say: {
      it: (x) => `${x} AI`,
      es: (x) => `${x} IA`,
      fr: (x) => `${x} IA`,
      de: (x) => `${x} KIs`,
      ja: (x) => `${x} 個の AI`,
      zh: (x) => `${x} 个 AI`,
    },
  },
  {
    english: /^(\d+) waiting$/,
    say: {
      it: (x) => `${x} in attesa`,
      es: (x) => `${x} pendientes`,
      fr: (x) => `${x} en attente`,
      de: (x) => `${x} warten`,
      ja: (x) => `${x} 件待機中`,
      zh: (x) => `${x} 个待处理`,
    },
  },
  {
    english: /^Continue with (.+)$/,
    say: {
      it: (x) => `Continua con ${x}`,
      es: (x) => `Continuar con ${x}`,
      fr: (x) => `Continuer avec ${x}`,
      de: (x) => `Weiter mit ${x}`,
      ja: (x) => `${x} で続ける`,
      zh: (x) => `使用 ${x} 继续`,
    },
  },
  {
    english: /^Let (.+) use your AI\?$/,
    say: {
      it: (x) => `Consentire a ${x} di usare la tua AI?`,
      es: (x) => `¿Dejar que ${x} use tu IA?`,
      fr: (x) => `Autoriser ${x} à utiliser votre IA ?`,
      de: (x) => `${x} deine KI nutzen lassen?`,
      ja: (x) => `${x} に AI の使用を許可しますか？`,
      zh: (x) => `允许 ${x} 使用你的 AI？`,
    },
  },
  {
    english: /^Connecting to (.+)$/,
    say: {
      it: (x) => `Connessione a ${x}`,
      es: (x) => `Conectando con ${x}`,
      fr: (x) => `Connexion à ${x}`,
      de: (x) => `Verbindung mit ${x}`,
      ja: (x) => `${x} に接続中`,
      zh: (x) => `正在连接 ${x}`,
    },
  },
  {
    english: /^Connecting (.+)$/,
    say: {
      it: (x) => `Connessione di ${x}`,
      es: (x) => `Conectando ${x}`,
      fr: (x) => `Connexion de ${x}`,
      de: (x) => `${x} wird verbunden`,
      ja: (x) => `${x} を接続中`,
      zh: (x) => `正在连接 ${x}`,
    },
  },
  {
    english: /^(.+) is connected$/,
    say: {
      it: (x) => `${x} è connessa`,
      es: (x) => `${x} está conectada`,
      fr: (x) => `${x} est connectée`,
      de: (x) => `${x} ist verbunden`,
      ja: (x) => `${x} が接続されました`,
      zh: (x) => `${x} 已连接`,
    },
  },
];

/** The first rule that matches and speaks the language, built; else null. */
export function byPattern(text: string, language: TableLanguage): string | null {
  for (const { english, say } of patternRules) {
    const parts = english.exec(text);
    const build = say[language];
    if (parts && build) return build(parts[1] ?? "", parts[2] ?? "");
  }
  return null;
}
