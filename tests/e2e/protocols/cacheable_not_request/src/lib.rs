#[derive(KestrionAvroDecode)]
pub enum Commands {
    #[kestrion_request]
    #[cacheable]
    Get(u8),
    #[kestrion_response]
    #[kestrion_cacheable]
    Status(u8),
}
