#[derive(KestrionAvroDecode)]
pub struct S {
    pub ok: u8,
    pub text: &'static str,
}
