#[derive(KestrionAvroDecode)]
#[kestrion_protocol_conformance()]
pub enum Commands {
    Start(u8),
    Stop,
}
