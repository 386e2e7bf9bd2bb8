#!/usr/bin/python3
"""Loopback SMTP server for tests: accepts AUTH PLAIN/LOGIN without TLS, checks the
credentials given on the command line, and writes every received message, parsed with
Python's own email package, as one JSON file into the output folder.

usage: smtp_sink.py OUTDIR USER PASSWORD
Prints "READY <port>" once it listens on 127.0.0.1."""
import base64
import json
import os
import socket
import sys
import time
from email import policy
from email.parser import BytesParser

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

outdir, user, password = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode()
counter = [0]


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == user and auth_data.password == password
    return AuthResult(success=ok, handled=False, auth_data=auth_data)


class Handler:
    async def handle_DATA(self, server, session, envelope):
        content = envelope.original_content or envelope.content
        msg = BytesParser(policy=policy.default).parsebytes(content)
        record = {
            "mechanism": getattr(session, "auth_mechanism", None) or "",
            "auth_login": session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else "",
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "raw": base64.b64encode(content).decode(),
            "subject": str(msg["Subject"] or ""),
            "from": str(msg["From"] or ""),
            "to": str(msg["To"] or ""),
            "content_type": msg.get_content_type(),
            "parts": [],
        }
        for part in msg.iter_parts() if msg.is_multipart() else [msg]:
            payload = part.get_payload(decode=True) or b""
            record["parts"].append({
                "content_type": part.get_content_type(),
                "filename": part.get_filename() or "",
                "disposition": part.get_content_disposition() or "",
                "payload": base64.b64encode(payload).decode(),
            })
        counter[0] += 1
        path = os.path.join(outdir, "mail%03d.json" % counter[0])
        with open(path + ".tmp", "w") as f:
            json.dump(record, f)
        os.rename(path + ".tmp", path)
        return "250 Message accepted"


probe = socket.socket()
probe.bind(("127.0.0.1", 0))
port = probe.getsockname()[1]
probe.close()

controller = Controller(Handler(), hostname="127.0.0.1", port=port, authenticator=authenticator,
                        auth_require_tls=False, ready_timeout=10)
controller.start()
print("READY %d" % port, flush=True)
try:
    while True:
        time.sleep(3600)
finally:
    controller.stop()
