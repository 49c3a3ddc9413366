// Drawn only in the gallery: the fingerprint of this machine's run key, to compare with the one that an app shows.
import { useEffect, useState } from "preact/hooks";
import { keyFingerprint } from "../lib/numbers.ts";
import "./EncryptionKeyRow.css";

export function EncryptionKeyRow({ publicKey }: { publicKey?: string | null }) {
  const [known, setKnown] = useState<{ publicKey: string; fingerprint: string }>();
  useEffect(() => {
    if (!publicKey) return;
    let wanted = true;
    keyFingerprint(publicKey).then(
      (fingerprint) => wanted && setKnown({ publicKey, fingerprint }),
      () => {},
    );
    return () => {
      wanted = false;
    };
  }, [publicKey]);
  if (!known || known.publicKey !== publicKey) return null;
  return (
    <div class="fr-row fr-key-row">
      <span class="fr-row-main">Encryption key</span>
      <code translate={false}>{known.fingerprint}</code>
    </div>
  );
}
